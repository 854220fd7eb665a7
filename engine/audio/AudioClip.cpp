/*
 * Creates audio clips, either from a given length or from the header of a WAV or Ogg Vorbis file.
 * FromFile reads all bytes and lets ReadWav or ReadOgg work out the length, rate and channel
 * count; no audio is decoded here, and the clip keeps the path and encoding. Load puts a cache in
 * front of it, keyed by lower-cased path and guarded by a mutex. Failed loads are logged and give
 * null.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace Engine {
namespace {

std::mutex& CacheMutex() {
    static auto* m = new std::mutex();
    return *m;
}
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static auto* c = new std::map<std::string, std::shared_ptr<AudioClip>>();
    return *c;
}
int NextClipId() {
    static int next = 0;
    return ++next;
}

uint32_t Le32(const unsigned char* p) {
    // Putting the bytes together one by one works on any host byte order and alignment: 44 AC 00
    // 00 gives 0xAC44, which is 44100. The top byte is widened first because shifting it as an int
    // could reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t Le64(const unsigned char* p) {
    return Le32(p) | (uint64_t(Le32(p + 4)) << 32);
}

struct Header {
    // Counted per channel, so one second at 44100 is 44100 in mono and stereo alike.
    int64_t samples = 0;
    int frequency = 0;
    int channels = 0;
};

// RIFF chunks may come in any order and odd sizes are padded; a data chunk that claims more than
// the file holds (a stream cut short) is read as what is there.
bool ReadWav(const std::vector<unsigned char>& b, Header& h, std::string& why) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return false;
    }
    size_t pos = 12;
    int blockAlign = 0;
    bool haveFmt = false;
    while (pos + 8 <= b.size()) {
        const unsigned char* c = b.data() + pos;
        uint64_t size = Le32(c + 4);
        size_t body = pos + 8;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) {
                why = "short fmt chunk";
                return false;
            }
            uint16_t tag = Le16(b.data() + body);
            h.channels = Le16(b.data() + body + 2);
            h.frequency = static_cast<int>(Le32(b.data() + body + 4));
            blockAlign = Le16(b.data() + body + 12);
            int bits = Le16(b.data() + body + 14);
            if (tag != 1 && tag != 3 && tag != 0xFFFE) {
                why = Engine::Format("unsupported encoding {0}", tag);
                return false;
            }
            // A block must hold one sample for every channel: 2 channels of 16 bits need at least
            // 4 bytes. This also keeps the division by blockAlign below from meeting zero.
            if (h.channels < 1 || h.channels > 8 || h.frequency < 1000 || h.frequency > 384000 || bits < 8 ||
                blockAlign < h.channels * bits / 8 || blockAlign == 0) {
                why = "implausible format values";
                return false;
            }
            haveFmt = true;
        } else if (std::memcmp(c, "data", 4) == 0) {
            // The data size means nothing without blockAlign, so other chunks may stand anywhere
            // but fmt has to come before data.
            if (!haveFmt) {
                why = "data before fmt";
                return false;
            }
            uint64_t avail = b.size() - body;
            if (size > avail) size = avail;
            // Whole blocks only: 10 bytes at 4 per block give 2.
            h.samples = static_cast<int64_t>(size / blockAlign);
            return true;
        }
        // The low bit of the size adds the padding: a size of 5 moves on by 6.
        pos = body + size + (size & 1);
    }
    why = haveFmt ? "no data chunk" : "no fmt chunk";
    return false;
}

// The identification header on the first page gives the rate and channels; the granule position
// of the stream's last page is its length in samples.
bool ReadOgg(const std::vector<unsigned char>& b, Header& h, std::string& why) {
    auto pageAt = [&](size_t p) { return p + 27 <= b.size() && std::memcmp(b.data() + p, "OggS", 4) == 0; };
    if (!pageAt(0)) {
        why = "not an Ogg stream";
        return false;
    }
    int segments = b[26];
    // The first packet follows the fixed 27 bytes and one table byte per segment, so with one
    // segment it starts at 28.
    size_t data = 27 + static_cast<size_t>(segments);
    uint32_t serial = Le32(b.data() + 14);
    if (data + 16 > b.size() || b[data] != 1 || std::memcmp(b.data() + data + 1, "vorbis", 6) != 0) {
        why = "not an Ogg Vorbis stream";
        return false;
    }
    h.channels = b[data + 11];
    h.frequency = static_cast<int>(Le32(b.data() + data + 12));
    if (h.channels < 1 || h.frequency < 1000 || h.frequency > 384000) {
        why = "implausible format values";
        return false;
    }
    // Searches backwards from the last place a page header could fit, so the first hit is the
    // latest page of this stream. p is unsigned, so the loop has to leave at 0 before the
    // decrement.
    for (size_t p = b.size() >= 27 ? b.size() - 27 : 0;; --p) {
        if (pageAt(p) && Le32(b.data() + p + 14) == serial) {
            uint64_t granule = Le64(b.data() + p + 6);
            // All ones means "no position here"; anything else past the signed range is damage
            // that would read as a negative length.
            if (granule > static_cast<uint64_t>(INT64_MAX) && granule != ~uint64_t{0}) {
                why = "implausible end position";
                return false;
            }
            if (granule != ~uint64_t{0}) {
                h.samples = static_cast<int64_t>(granule);
                return true;
            }
        }
        if (p == 0) break;
    }
    why = "no end position";
    return false;
}

}  // namespace

AudioClip::AudioClip() : id_(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency,
                                             int channels) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->frequency_ = frequency > 0 ? frequency : 22050;
    clip->channels_ = channels > 0 ? channels : 1;
    // Adding 0.5 rounds to the nearest sample: 0.00015 seconds at 44100 is 6.615 and becomes 7.
    clip->samples_ = lengthSeconds > 0 ? static_cast<int64_t>(lengthSeconds * clip->frequency_ + 0.5) : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError(Format("Audio: cannot read '{0}'", file.string()));
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Header h;
    std::string why;
    std::string ext = Resources::Lower(file.extension().string());
    // Any extension other than .ogg is read as WAV.
    bool ok = ext == ".ogg" ? ReadOgg(bytes, h, why) : ReadWav(bytes, h, why);
    if (!ok) {
        Debug::LogError(Format("Audio: clip '{0}' is damaged: {1}", file.string(), why));
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->file_ = file;
    clip->encoding_ = ext == ".ogg" ? Encoding::Ogg : Encoding::Wav;
    clip->samples_ = h.samples;
    clip->frequency_ = h.frequency;
    clip->channels_ = h.channels;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    std::string key = Resources::Lower(path);
    {
        std::lock_guard lock(CacheMutex());
        if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    }
    auto file = Resources::FindFile(path, {".wav", ".ogg"});
    // A miss is not cached, so the next Load searches and warns again.
    if (!file) {
        Debug::LogWarning(Format("Audio: no clip at '{0}'", path));
        return nullptr;
    }
    std::string name(path);
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    auto clip = FromFile(*file, name);
    if (!clip) return nullptr;
    std::lock_guard lock(CacheMutex());
    // The lock was free during the read, so another thread may have stored this clip meanwhile;
    // emplace then keeps the first and both callers share it.
    return Cache().emplace(key, clip).first->second;
}

void AudioClip::ClearCache() {
    std::lock_guard lock(CacheMutex());
    // Clips still held elsewhere live on; a later Load of the same path makes a new object with a
    // new id.
    Cache().clear();
}

}  // namespace Engine
