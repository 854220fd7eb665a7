#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/sounds/ (mono, 22050 Hz, 16-bit WAV).

Standard library only and deterministic: every run writes the same bytes.
    python3 tools/make_sounds.py [output folder]
Music and the pencil loop are rendered on a circular buffer (a note's tail wraps round to the
start), so they loop without a seam.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


class Track:
    """A mono buffer of floats. With wrap=True writes past the end come round to the start."""

    def __init__(self, seconds, wrap=False):
        self.n = int(seconds * RATE)
        self.data = [0.0] * self.n
        self.wrap = wrap

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        for k, s in enumerate(samples):
            i = i0 + k
            if self.wrap:
                i %= self.n
            elif i >= self.n:
                break
            self.data[i] += s * gain


def env(n, attack, release, hold=None):
    """Linear attack, then exponential fall reaching about -60 dB after `release` seconds."""
    a = max(1, int(attack * RATE))
    out = []
    k = 6.9 / max(release * RATE, 1)
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) * k))
    return out


def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, release=None, vibrato=0.0, glide=1.0, phase=0.0):
    """Additive tone: partials are (ratio, gain); glide multiplies the pitch over the note."""
    n = int(seconds * RATE)
    e = env(n, attack, release if release is not None else seconds)
    out = []
    ph = [phase] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq * (glide ** (i / max(n - 1, 1)))
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
        s = 0.0
        for j, (ratio, g) in enumerate(partials):
            ph[j] += TAU * f * ratio / RATE
            s += g * math.sin(ph[j])
        out.append(s * e[i])
    return out


def bell(freq, seconds, bright=0.5):
    # The inharmonic partials fade first, so the strike shines and the ring is pure.
    n = int(seconds * RATE)
    out = []
    parts = [(1.0, 1.0, seconds), (2.0, 0.35 * bright, seconds * 0.5), (2.76, 0.5 * bright, seconds * 0.25),
             (5.4, 0.25 * bright, seconds * 0.12)]
    for i in range(n):
        t = i / RATE
        a = min(1.0, i / (0.002 * RATE))
        s = 0.0
        for ratio, g, rel in parts:
            s += g * math.sin(TAU * freq * ratio * t) * math.exp(-t * 6.9 / rel)
        out.append(s * a)
    return out


def pluck(freq, seconds, bright=0.6):
    return tone(freq, seconds, partials=((1, 1.0), (2, 0.3 * bright), (3, 0.12 * bright)), attack=0.004,
                release=seconds)


def brass(freq, seconds):
    parts = tuple((h, 1.0 / h ** 1.3) for h in range(1, 8))
    out = tone(freq, seconds, partials=parts, attack=0.04, release=seconds * 1.2, vibrato=0.004)
    return lowpass(out, 2400)


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(xs, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for x in xs:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def highpass(xs, cutoff):
    low = lowpass(xs, cutoff)
    return [x - l for x, l in zip(xs, low)]


def bandpass(xs, lo, hi):
    return lowpass(highpass(xs, lo), hi)


def sweep_bandpass(xs, f0, f1, q=0.7):
    """A two-pole resonator whose centre moves from f0 to f1 over the sound."""
    out = []
    y1 = y2 = 0.0
    n = len(xs)
    for i, x in enumerate(xs):
        f = f0 * (f1 / f0) ** (i / max(n - 1, 1))
        w = TAU * f / RATE
        r = math.exp(-w / (2 * q))
        b1 = 2 * r * math.cos(w)
        b2 = -r * r
        y = (1 - r) * x + b1 * y1 + b2 * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def shape(xs, envelope):
    return [x * e for x, e in zip(xs, envelope)]


def echo(xs, delay, feedback, taps=3):
    out = list(xs) + [0.0] * int(delay * taps * RATE)
    d = int(delay * RATE)
    for t in range(1, taps + 1):
        g = feedback ** t
        for i, x in enumerate(xs):
            out[i + d * t] += x * g
    return out


def fade(xs, fin=0.001, fout=0.01):
    n = len(xs)
    a, b = int(fin * RATE), int(fout * RATE)
    for i in range(min(a, n)):
        xs[i] *= i / a
    for i in range(min(b, n)):
        xs[n - 1 - i] *= i / b
    return xs


def normalise(xs, peak):
    m = max(1e-9, max(abs(x) for x in xs))
    return [x * peak / m for x in xs]


def trim(xs, seconds):
    return xs[: int(seconds * RATE)]


def write(folder, name, xs, peak=0.8, loop=False):
    xs = normalise(xs, peak)
    if not loop:
        xs = fade(xs)
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in xs))
    return path


# ---- effects -------------------------------------------------------------------------------

def button(rng):
    t = Track(0.09)
    t.add(0, tone(1100, 0.06, partials=((1, 1), (2.3, 0.2)), attack=0.001, release=0.04, glide=0.7))
    t.add(0, shape(bandpass(noise(0.012, rng), 1500, 5000), env(int(0.012 * RATE), 0.0005, 0.01)), 0.3)
    return t.data


def click(rng):
    t = Track(0.11)
    t.add(0, tone(1650, 0.08, partials=((1, 1), (1.5, 0.25)), attack=0.001, release=0.05, glide=0.62))
    t.add(0.004, tone(2400, 0.03, attack=0.001, release=0.02), 0.25)
    return t.data


def challenge_win(rng):
    t = Track(1.6)
    for k, note in enumerate((72, 76, 79, 84)):
        t.add(k * 0.085, bell(midi(note), 1.2 - k * 0.1, bright=0.6), 0.8 if k < 3 else 1.0)
    t.add(0.34, bell(midi(88), 0.9, bright=0.3), 0.35)
    return t.data


def fantastic(rng):
    t = Track(2.4)
    for k, note in enumerate((67, 67, 67)):
        t.add(k * 0.12, brass(midi(note), 0.11), 0.7)
    for note in (60, 64, 67, 72):
        t.add(0.38, brass(midi(note), 1.5), 0.55)
    t.add(0.38, tone(midi(48), 1.4, partials=((1, 1), (2, 0.3)), attack=0.02, release=1.2), 0.6)
    for k in range(10):
        note = rng.choice((84, 88, 91, 96))
        t.add(0.42 + k * 0.09, bell(midi(note), 0.5, bright=0.2), 0.18)
    return echo(t.data, 0.11, 0.25)[: t.n]


def lose(rng):
    t = Track(1.1)
    parts = tuple((h, 0.8 / h) for h in range(1, 6))
    t.add(0.0, lowpass(tone(midi(57), 0.32, parts, attack=0.01, release=0.45, vibrato=0.01), 1400), 0.8)
    t.add(0.34, lowpass(tone(midi(53), 0.7, parts, attack=0.01, release=0.9, vibrato=0.015, glide=0.94), 1200))
    t.add(0.34, lowpass(tone(midi(53) * 1.006, 0.7, parts, attack=0.01, release=0.9, glide=0.94), 1200), 0.5)
    return t.data


def chalkboard(rng):
    n = noise(0.75, rng)
    strokes = []
    for i in range(len(n)):
        t = i / RATE
        grain = 0.55 + 0.45 * math.sin(TAU * 31 * t + 2 * math.sin(TAU * 7 * t))
        strokes.append(grain * math.sin(math.pi * min(1.0, t / 0.75)) ** 0.6)
    return shape(sweep_bandpass(n, 1800, 3200, q=1.4), strokes)


def popup_win(rng):
    t = Track(0.9)
    t.add(0, tone(420, 0.14, partials=((1, 1), (2, 0.2)), attack=0.003, release=0.12, glide=2.6), 0.8)
    t.add(0.12, bell(midi(79), 0.7), 0.7)
    t.add(0.21, bell(midi(84), 0.65), 0.8)
    return t.data


def open_chest(rng):
    t = Track(1.0)
    creak = []
    for i in range(int(0.5 * RATE)):
        tt = i / RATE
        f = 190 + 60 * math.sin(TAU * 3.2 * tt) + 25 * math.sin(TAU * 11 * tt)
        creak.append(f)
    ph = 0.0
    wave_ = []
    for f in creak:
        ph += TAU * f / RATE
        wave_.append(sum(math.sin(ph * h) / h for h in range(1, 6)))
    t.add(0, shape(bandpass(wave_, 250, 1800), env(len(wave_), 0.08, 0.45)), 0.5)
    t.add(0.48, tone(95, 0.35, partials=((1, 1), (1.6, 0.3)), attack=0.002, release=0.3, glide=0.6))
    t.add(0.48, shape(lowpass(noise(0.08, rng), 900), env(int(0.08 * RATE), 0.001, 0.07)), 0.6)
    t.add(0.56, bell(midi(86), 0.4, bright=0.2), 0.15)
    return t.data


def level_chest(rng):
    t = Track(1.6)
    for k, note in enumerate((67, 71, 74, 79, 83, 86)):
        t.add(k * 0.07, pluck(midi(note), 0.5), 0.6)
    for k in range(12):
        t.add(0.3 + rng.uniform(0, 0.9), bell(midi(rng.choice((91, 93, 95, 98))), 0.25, bright=0.8), 0.2)
    t.add(0.42, bell(midi(91), 1.1, bright=0.4), 0.6)
    return t.data


def double_reward(rng):
    t = Track(1.5)
    for k in range(18):
        note = 79 + (k * 3) % 17 + (k // 6) * 5
        t.add(k * 0.045, bell(midi(note), 0.35, bright=0.7), 0.45)
    t.add(0.8, bell(midi(96), 0.7, bright=0.5), 0.5)
    t.add(0.8, bell(midi(91), 0.7, bright=0.5), 0.4)
    return echo(t.data, 0.09, 0.3)[: t.n]


def page_turn(rng):
    n = noise(0.38, rng)
    e = []
    for i in range(len(n)):
        x = i / len(n)
        e.append(math.sin(math.pi * x ** 0.7) ** 2)
    return shape(sweep_bandpass(n, 700, 4200, q=0.6), e)


def collection(rng):
    t = Track(1.2)
    t.add(0, bell(midi(88), 1.1, bright=0.5))
    t.add(0.06, bell(midi(95), 0.8, bright=0.2), 0.35)
    return t.data


def pencil_draw(rng):
    # Strokes of graphite on paper: high, grainy noise whose loudness follows an uneven rhythm
    # that repeats exactly once over the loop.
    t = Track(1.2, wrap=True)
    n = highpass(lowpass(noise(1.2, rng), 6500), 1400)
    for i in range(t.n):
        x = i / t.n
        rhythm = 0.6 + 0.25 * math.sin(TAU * 5 * x) + 0.15 * math.sin(TAU * 9 * x + 1.3)
        t.data[i] = n[i] * rhythm
    for _ in range(40):
        at = rng.uniform(0, 1.2)
        t.add(at, shape(highpass(noise(0.01, rng), 2500), env(int(0.01 * RATE), 0.001, 0.008)), 0.7)
    return t.data


# ---- the template's clips (played by the template's audio under "Sounds/...") ----------------

def ui_click(rng):
    t = Track(0.07)
    t.add(0, tone(1900, 0.05, partials=((1, 1), (2.1, 0.15)), attack=0.0008, release=0.03, glide=0.75))
    t.add(0, shape(highpass(noise(0.008, rng), 3000), env(int(0.008 * RATE), 0.0005, 0.006)), 0.25)
    return t.data


def open_popup(rng):
    t = Track(0.32)
    t.add(0, tone(330, 0.16, partials=((1, 1), (2, 0.25), (3, 0.08)), attack=0.004, release=0.14, glide=2.2), 0.8)
    t.add(0.09, bell(midi(81), 0.22, bright=0.3), 0.35)
    return t.data


def close_popup(rng):
    t = Track(0.3)
    t.add(0, tone(760, 0.18, partials=((1, 1), (2, 0.2)), attack=0.003, release=0.16, glide=0.42), 0.8)
    t.add(0, shape(sweep_bandpass(noise(0.16, rng), 3200, 800, q=0.8), env(int(0.16 * RATE), 0.01, 0.14)), 0.3)
    return t.data


def confirm(rng):
    t = Track(0.6)
    t.add(0, bell(midi(76), 0.4, bright=0.4), 0.7)
    t.add(0.09, bell(midi(83), 0.5, bright=0.4), 0.8)
    return t.data


def spin_tick(rng):
    t = Track(0.05)
    t.add(0, tone(2600, 0.025, partials=((1, 1), (1.7, 0.4)), attack=0.0005, release=0.015))
    t.add(0, shape(bandpass(noise(0.01, rng), 1200, 4000), env(int(0.01 * RATE), 0.0003, 0.008)), 0.5)
    return t.data


def claim_bonus(rng):
    t = Track(1.4)
    for k, note in enumerate((72, 76, 79, 84, 88)):
        t.add(k * 0.06, bell(midi(note), 0.9 - k * 0.08, bright=0.6), 0.6)
    for note in (60, 64, 67):
        t.add(0.3, brass(midi(note), 0.8), 0.35)
    for k in range(8):
        t.add(0.35 + rng.uniform(0, 0.6), bell(midi(rng.choice((91, 96, 100))), 0.2, bright=0.9), 0.15)
    return t.data


def coin_sound(rng):
    t = Track(0.45)
    t.add(0, bell(midi(95), 0.3, bright=0.8), 0.7)
    t.add(0.055, bell(midi(100), 0.38, bright=0.6), 0.9)
    return t.data


def collectible(rng):
    t = Track(0.5)
    t.add(0, tone(660, 0.2, partials=((1, 1), (2, 0.3), (3, 0.1)), attack=0.003, release=0.18, glide=2.0), 0.6)
    for k, note in enumerate((88, 91, 95)):
        t.add(0.06 + k * 0.05, bell(midi(note), 0.25, bright=0.7), 0.3)
    return t.data


def duck_fly(rng):
    t = Track(0.7)
    for k in range(6):
        flap = shape(bandpass(noise(0.06, rng), 300, 1800), env(int(0.06 * RATE), 0.01, 0.05))
        t.add(k * 0.1, flap, 0.7 - k * 0.06)
    t.add(0.05, tone(900, 0.55, partials=((1, 1), (2, 0.1)), attack=0.05, release=0.5, vibrato=0.02, glide=1.6), 0.25)
    return t.data


def duck_land(rng):
    t = Track(0.55)
    t.add(0, tone(120, 0.25, partials=((1, 1), (1.5, 0.3)), attack=0.001, release=0.22, glide=0.55))
    t.add(0, shape(lowpass(noise(0.06, rng), 700), env(int(0.06 * RATE), 0.001, 0.05)), 0.7)
    t.add(0.16, tone(170, 0.15, partials=((1, 1), (2, 0.2)), attack=0.001, release=0.12, glide=0.7), 0.35)
    t.add(0.22, pluck(midi(79), 0.25, bright=0.3), 0.2)
    return t.data


# ---- music ---------------------------------------------------------------------------------

def music(bpm, key, chords, melody, seed, pad_gain=0.22, style="pluck"):
    """Four bars of 4/4: a pad for each chord, a bass note, an arpeggio and a melody line."""
    beat = 60.0 / bpm
    bar = beat * 4
    t = Track(bar * len(chords), wrap=True)
    rng = random.Random(seed)
    for b, chord in enumerate(chords):
        start = b * bar
        for iv in chord:
            t.add(start, lowpass(tone(midi(key + iv), bar, ((1, 1), (2, 0.15)), attack=0.25, release=bar * 1.3),
                                 1200), pad_gain / len(chord))
        t.add(start, tone(midi(key - 24 + chord[0]), beat * 1.8, ((1, 1), (2, 0.25)), attack=0.01,
                          release=beat * 1.6), 0.35)
        t.add(start + beat * 2, tone(midi(key - 24 + chord[0]), beat * 1.6, ((1, 1), (2, 0.25)), attack=0.01,
                                     release=beat * 1.4), 0.28)
        for s in range(8):
            iv = chord[(0, 1, 2, 1, 0, 2, 1, 2)[s]] + 12
            t.add(start + s * beat / 2, pluck(midi(key + iv), beat * 0.9, bright=0.4), 0.12)
        for s in range(8):
            hat = shape(highpass(noise(0.03, rng), 6000), env(int(0.03 * RATE), 0.001, 0.025))
            t.add(start + s * beat / 2, hat, 0.05 if s % 2 else 0.03)
    for at, note, length in melody:
        voice = bell(midi(key + note), beat * length * 1.6, bright=0.3) if style == "bell" else \
            pluck(midi(key + note), beat * length * 1.4, bright=0.7)
        t.add(at * beat, voice, 0.3)
    return t.data


def in_game_music(rng):
    # C major, I - vi - IV - V, unhurried.
    chords = [(0, 4, 7), (-3, 0, 4), (-7, -3, 0), (-5, -1, 2)]
    melody = [(0, 12, 1), (1, 16, 1), (2, 19, 2), (4, 16, 1), (5, 12, 1), (6, 14, 2),
              (8, 12, 1), (9, 9, 1), (10, 7, 2), (12, 11, 1), (13, 14, 1), (14, 19, 1.5)]
    return music(96, 60, chords, melody, seed=11)


def lobby_music(rng):
    # F major, I - iii - IV - V with a bell lead, a little slower.
    chords = [(0, 4, 7), (4, 7, 11), (5, 9, 12), (7, 11, 14)]
    melody = [(0, 24, 1.5), (1.5, 21, 0.5), (2, 19, 2), (4, 23, 1), (5, 24, 1), (6, 26, 2),
              (8, 28, 1.5), (9.5, 26, 0.5), (10, 24, 2), (12, 23, 1), (13, 21, 1), (14, 19, 2)]
    return music(84, 53, chords, melody, seed=23, pad_gain=0.26, style="bell")


def gameplay_bg_music(rng):
    # G major, I - V - vi - IV, a little brisker than the game's own music.
    chords = [(0, 4, 7), (-5, -1, 2), (-3, 0, 4), (-7, -3, 0)]
    melody = [(0, 19, 1), (1, 16, 1), (2, 14, 1), (3, 12, 1), (4, 14, 2), (6, 19, 2),
              (8, 16, 1), (9, 12, 1), (10, 11, 2), (12, 12, 1), (13, 14, 1), (14, 16, 2)]
    return music(104, 55, chords, melody, seed=31)


def lobby_bg_music(rng):
    # D major, I - IV - vi - V with a bell lead, relaxed.
    chords = [(0, 4, 7), (5, 9, 12), (-3, 0, 4), (7, 11, 14)]
    melody = [(0, 26, 2), (2, 24, 1), (3, 21, 1), (4, 24, 2), (6, 28, 2),
              (8, 26, 1.5), (9.5, 24, 0.5), (10, 21, 2), (12, 23, 1), (13, 24, 1), (14, 26, 2)]
    return music(88, 50, chords, melody, seed=37, pad_gain=0.24, style="bell")


CLIPS = [
    ("Button", button, 0.7, False),
    ("Click", click, 0.7, False),
    ("ChallengeWin", challenge_win, 0.8, False),
    ("Fantastic", fantastic, 0.85, False),
    ("Lose", lose, 0.7, False),
    ("Chalkboard", chalkboard, 0.5, False),
    ("PopupWin", popup_win, 0.8, False),
    ("OpenChest", open_chest, 0.8, False),
    ("LevelChest", level_chest, 0.8, False),
    ("DoubleReward", double_reward, 0.8, False),
    ("PageTurn", page_turn, 0.55, False),
    ("Collection", collection, 0.8, False),
    ("PencilDraw", pencil_draw, 0.35, True),
    ("InGameMusic", in_game_music, 0.6, True),
    ("LobbyMusic", lobby_music, 0.6, True),
    ("ui_click", ui_click, 0.7, False),
    ("ClosePopup", close_popup, 0.7, False),
    ("OpenPopup", open_popup, 0.7, False),
    ("Confirm", confirm, 0.75, False),
    ("spin", spin_tick, 0.6, False),
    ("claim_bonus", claim_bonus, 0.8, False),
    ("CoinSound", coin_sound, 0.75, False),
    ("collectible01", collectible, 0.75, False),
    ("item_duck_fly", duck_fly, 0.7, False),
    ("item_duck_generator_land", duck_land, 0.75, False),
    ("GameplayBgMusic", gameplay_bg_music, 0.6, True),
    ("LobbyBgMusic01", lobby_bg_music, 0.6, True),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make, peak, loop in CLIPS:
        rng = random.Random(name)
        path = write(folder, name, make(rng), peak, loop)
        print("%-24s %6.2f s  %s" % (name, os.path.getsize(path) / 2 / RATE, os.path.relpath(path)))


if __name__ == "__main__":
    main()
