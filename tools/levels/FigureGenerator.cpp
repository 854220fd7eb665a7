/*
 * Builds single-stroke level figures from a family name, an edge count and a seed. Generate checks
 * the request, seeds one random stream and makes up to 400 attempts. An attempt lays out a board
 * of points and candidate edges, picks the wanted number of edges, copies them into a source and
 * scales that to the frame. The edges come from a random walk that repeats none; for the mirror
 * family it covers one half, which is then reflected. A figure is returned only once it has been
 * solved and validated without findings; otherwise the next attempt draws on from where the stream
 * stands.
 */
#include "tools/levels/FigureGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/levels/LevelSolver.h"
#include "tools/levels/LevelValidator.h"

namespace Ostrel::Tools {

namespace {

using Engine::Vector2;

// splitmix64: the standard distributions differ between libraries, and committed figures must
// come out the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    float Range(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, so the stream does not
    // advance.
    int Int(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(double p) { return Unit() < p; }
    template <typename T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Int(static_cast<int>(i))]);
    }

private:
    // Each draw moves this on, so adding, dropping or reordering a draw can change the figures
    // that follow.
    std::uint64_t state_;
};

struct Candidate {
    int a, b;
    std::vector<Vector2> via;
};

struct Board {
    std::vector<Vector2> points;
    std::vector<Candidate> edges;
};

// The normal is as long as the edge, so amount is a fraction of its length. From (0, 0) to (2, 0)
// with 0.25, the normal is (0, 2) and the result (1, 0.5).
Vector2 Bulge(Vector2 a, Vector2 b, float amount) {
    const Vector2 d = b - a;
    const Vector2 normal{-d.y, d.x};
    return (a + b) * 0.5f + normal * amount;
}

void MaybeCurve(Candidate& c, const Board& board, Random& rng, double chance) {
    if (!rng.Chance(chance)) return;
    const float amount = rng.Range(0.12f, 0.28f) * (rng.Chance(0.5) ? 1.0f : -1.0f);
    c.via = {Bulge(board.points[c.a], board.points[c.b], amount)};
}

// Grid of rows x cols filling the frame, with a little jitter.
Board Lattice(Random& rng, int rows, int cols, bool diagonals, float jitter) {
    Board b;
    const float w = 4.2f, h = 5.6f;
    auto id = [cols](int r, int c) { return r * cols + c; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            Vector2 p{-w / 2 + w * c / std::max(1, cols - 1), -h / 2 + h * r / std::max(1, rows - 1)};
            p += Vector2{rng.Range(-jitter, jitter), rng.Range(-jitter, jitter)};
            b.points.push_back(p);
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols) b.edges.push_back({id(r, c), id(r, c + 1), {}});
            if (r + 1 < rows) b.edges.push_back({id(r, c), id(r + 1, c), {}});
            if (diagonals && r + 1 < rows && c + 1 < cols) {
                const int pick = rng.Int(3);  // one diagonal per cell, or none, so no crossings
                if (pick == 0) b.edges.push_back({id(r, c), id(r + 1, c + 1), {}});
                if (pick == 1) b.edges.push_back({id(r, c + 1), id(r + 1, c), {}});
            }
        }
    for (auto& e : b.edges) MaybeCurve(e, b, rng, 0.25);
    return b;
}

Board Triangular(Random& rng, int rows, int cols) {
    Board b;
    const float w = 4.2f, h = 5.6f;
    const float dx = w / std::max(1, cols - 1), dy = h / std::max(1, rows - 1);
    std::vector<std::vector<int>> id(rows, std::vector<int>(cols, -1));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float shift = (r % 2) ? dx * 0.5f : 0.0f;
            const float x = -w / 2 + dx * c + shift;
            // The shift pushes the last point of an odd row past the right edge: with 3 columns it
            // would land at 3.15, beyond 2.1. Its id stays -1, so no edge reaches it.
            if (x > w / 2 + 1e-3f) continue;
            id[r][c] = static_cast<int>(b.points.size());
            b.points.push_back({x, -h / 2 + dy * r});
        }
    auto add = [&](int r0, int c0, int r1, int c1) {
        if (r1 < 0 || r1 >= rows || c1 < 0 || c1 >= cols) return;
        if (id[r0][c0] >= 0 && id[r1][c1] >= 0) b.edges.push_back({id[r0][c0], id[r1][c1], {}});
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (id[r][c] < 0) continue;
            add(r, c, r, c + 1);
            // Odd rows sit half a step to the right, so their two neighbours in the next row are
            // columns c and c + 1; for an even row they are c - 1 and c.
            const int left = (r % 2) ? c : c - 1;
            add(r, c, r + 1, left);
            add(r, c, r + 1, left + 1);
        }
    for (auto& e : b.edges) MaybeCurve(e, b, rng, 0.2);
    return b;
}

Board Rings(Random& rng, int spokes, int rings) {
    Board b;
    const float outer = 2.25f;
    const float phase = rng.Range(0.0f, 1.0f) * 2 * std::numbers::pi_v<float> / spokes;
    b.points.push_back({0, 0});
    for (int r = 1; r <= rings; ++r) {
        const float radius = outer * r / rings;
        for (int k = 0; k < spokes; ++k) {
            // Odd rings line up with the spokes; each point of an even ring turns on by its own
            // random share, up to 0.6 of half a spoke step.
            const float t = phase + 2 * std::numbers::pi_v<float> * k / spokes +
                            (r % 2 ? 0 : std::numbers::pi_v<float> / spokes * rng.Range(0, 0.6f));
            b.points.push_back({radius * std::cos(t), radius * std::sin(t) * 1.25f});
        }
    }
    // Maps ring and spoke to a point index, with ring 0 as the centre and the spoke wrapping
    // round: for 5 spokes, at(1, 5) is 1 again and at(2, 0) is 6.
    auto at = [spokes](int r, int k) {
        return r == 0 ? 0 : 1 + (r - 1) * spokes + ((k % spokes) + spokes) % spokes;
    };
    for (int k = 0; k < spokes; ++k) {
        b.edges.push_back({0, at(1, k), {}});
        for (int r = 1; r <= rings; ++r) {
            // Arcs run along the ring through a control point on it.
            const Vector2 pa = b.points[at(r, k)], pb = b.points[at(r, k + 1)];
            const Vector2 mid = (pa + pb) * 0.5f;
            const float radius = outer * r / rings;
            // Undoes the vertical stretch to get a direction on the round ring, then goes out to
            // the ring's radius and stretches again; the chord's midpoint alone would lie inside
            // the ring.
            Vector2 dir{mid.x, mid.y / 1.25f};
            dir = dir.Normalized();
            Candidate arc{at(r, k), at(r, k + 1), {}};
            if (rng.Chance(0.7)) arc.via = {Vector2{dir.x * radius, dir.y * radius * 1.25f}};
            b.edges.push_back(arc);
            if (r < rings) b.edges.push_back({at(r, k), at(r + 1, k), {}});
            // Chords skip one point on the outer ring. With 4 spokes, k and k + 2 are opposite, so
            // the chords from both ends would join the same pair twice.
            if (r == rings && spokes >= 5 && rng.Chance(0.5)) b.edges.push_back({at(r, k), at(r, k + 2), {}});
        }
    }
    return b;
}

// A random trail of exactly `length` edges over the board, found by a depth-first search with
// a step budget. With `axis` set the trail must end on the vertical axis.
bool Trail(const Board& b, int length, Random& rng, bool endOnAxis, std::vector<int>& out) {
    const int n = static_cast<int>(b.points.size());
    std::vector<std::vector<int>> incident(n);
    for (int i = 0; i < static_cast<int>(b.edges.size()); ++i) {
        incident[b.edges[i].a].push_back(i);
        incident[b.edges[i].b].push_back(i);
    }
    auto onAxis = [&](int v) { return std::abs(b.points[v].x) < 1e-4f; };
    std::vector<int> starts;
    for (int v = 0; v < n; ++v)
        if (!incident[v].empty() && (!endOnAxis || onAxis(v))) starts.push_back(v);
    if (starts.empty()) return false;
    std::vector<char> used(b.edges.size(), 0);
    // Shared by all eight attempts, so it bounds the whole search, not one start.
    int budget = 40000;
    std::vector<int> path;
    // Takes itself as a parameter, since a lambda cannot name itself. path holds the edges taken
    // so far and used marks them; both are undone on the way back. A point may be passed again,
    // but an edge may not.
    auto dfs = [&](auto&& self, int v) -> bool {
        if (static_cast<int>(path.size()) == length) return !endOnAxis || onAxis(v);
        if (--budget < 0) return false;
        // A copy, because the walk can come back to this point deeper down and would otherwise
        // shuffle the list this loop is reading.
        auto options = incident[v];
        rng.Shuffle(options);
        for (int e : options) {
            if (used[e]) continue;
            used[e] = 1;
            path.push_back(e);
            const int w = b.edges[e].a == v ? b.edges[e].b : b.edges[e].a;
            if (self(self, w)) return true;
            path.pop_back();
            used[e] = 0;
        }
        return false;
    };
    for (int attempt = 0; attempt < 8 && budget > 0; ++attempt) {
        path.clear();
        std::fill(used.begin(), used.end(), 0);
        if (dfs(dfs, starts[rng.Int(static_cast<int>(starts.size()))])) {
            out = path;
            return true;
        }
    }
    return false;
}

// Copies only points that a chosen edge touches, numbered by first use, so none is left without an
// edge; remap turns board indices into the new ones.
LevelSource ToSource(const Board& b, const std::vector<int>& chosen) {
    LevelSource s;
    std::vector<int> remap(b.points.size(), -1);
    for (int e : chosen)
        for (int v : {b.edges[e].a, b.edges[e].b})
            if (remap[v] < 0) {
                remap[v] = static_cast<int>(s.points.size());
                s.points.push_back({b.points[v], false});
            }
    for (int e : chosen) s.edges.push_back({remap[b.edges[e].a], remap[b.edges[e].b], b.edges[e].via});
    return s;
}

// Centres the figure and scales it to fill the frame, inset so the line stays inside.
void Fit(LevelSource& s) {
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    auto grow = [&](Vector2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (auto& p : s.points) grow(p.position);
    for (auto& e : s.edges)
        for (auto& v : e.via) grow(v);
    const Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    // An axis with almost no extent sets no limit, which also avoids dividing by zero. A size of
    // 2.1 by 4 gives 2 and 1.4, so 1.4 is used for both axes and the proportions hold; small
    // figures grow at most 2.5 times.
    const float sx = size.x > 1e-3f ? 4.2f / size.x : 1e9f, sy = size.y > 1e-3f ? 5.6f / size.y : 1e9f;
    const float scale = std::min({sx, sy, 2.5f});
    auto place = [&](Vector2 p) {
        Vector2 q = (p - centre) * scale;
        return Vector2{std::round(q.x * 1000) / 1000, std::round(q.y * 1000) / 1000};
    };
    for (auto& p : s.points) p.position = place(p.position);
    for (auto& e : s.edges)
        for (auto& v : e.via) v = place(v);
}

std::optional<LevelSource> Attempt(const GenerateRequest& req, Random& rng) {
    const int e = req.edges;
    Board board;
    std::vector<int> chosen;
    if (req.family == "mirror") {
        // Half the figure left of the axis, from one axis point to another, then its mirror
        // image: the two halves close into one round trip. An odd count adds an edge on the axis.
        const int half = e / 2;
        const int cols = half <= 6 ? 3 : 5;
        const int perRow = cols == 3 ? 27 : 53;  // left-half candidates per row, in tenths
        // Aims at about 1.5 candidates per edge of the half: with half 10 and 5 columns, 150 / 53
        // is 2, giving 4 or 5 rows.
        const int rows = std::clamp(2 + 15 * half / perRow + rng.Int(2), 2, 7);
        Board full = Lattice(rng, rows, cols, true, 0.0f);
        for (int r = 0; r < rows; ++r) {
            // One height shift for the whole row and opposite sideways shifts for each pair keep
            // every point level with its mirror image; the middle column is put exactly on the
            // axis.
            const float jy = rng.Range(-0.15f, 0.15f);
            for (int c = 0; c < cols; ++c) {
                full.points[r * cols + c].y += jy;
                const int mc = cols - 1 - c;
                if (c < mc) {
                    const float jx = rng.Range(-0.2f, 0.2f);
                    full.points[r * cols + c].x += jx;
                    full.points[r * cols + mc].x -= jx;
                } else if (c == mc) {
                    full.points[r * cols + c].x = 0;
                }
            }
        }
        Board left;
        left.points = full.points;
        for (auto& c : full.edges) {
            const float xa = full.points[c.a].x, xb = full.points[c.b].x;
            // Drops edges with an end right of the axis, and those lying on it, which are their
            // own mirror image and would appear twice.
            if (xa > 1e-4f || xb > 1e-4f || (std::abs(xa) < 1e-4f && std::abs(xb) < 1e-4f)) continue;
            // Starts straight again, because any curve from Lattice was bent before the points
            // moved.
            Candidate k{c.a, c.b, {}};
            MaybeCurve(k, full, rng, 0.3);
            left.edges.push_back(k);
        }
        std::vector<int> halfTrail;
        if (half < 1 || !Trail(left, half, rng, true, halfTrail)) return std::nullopt;
        auto mirrorOf = [&](int v) {
            for (int w = 0; w < static_cast<int>(full.points.size()); ++w)
                if (std::abs(full.points[w].x + full.points[v].x) < 1e-4f &&
                    std::abs(full.points[w].y - full.points[v].y) < 1e-4f)
                    return w;
            return v;
        };
        board.points = full.points;
        for (int k : halfTrail) {
            board.edges.push_back(left.edges[k]);
            Candidate m{mirrorOf(left.edges[k].a), mirrorOf(left.edges[k].b), {}};
            for (auto v : left.edges[k].via) m.via.push_back({-v.x, v.y});
            board.edges.push_back(m);
        }
        // After mirroring, an even number of edges meets at each point. One more edge between two
        // axis points makes just those two odd, so a single stroke still runs from one to the
        // other.
        if (e % 2) {
            std::vector<int> axis;
            for (auto& c : board.edges)
                for (int v : {c.a, c.b})
                    if (std::abs(board.points[v].x) < 1e-4f &&
                        std::find(axis.begin(), axis.end(), v) == axis.end())
                        axis.push_back(v);
            std::sort(axis.begin(), axis.end(),
                      [&](int x, int y) { return board.points[x].y < board.points[y].y; });
            // Happens when the half left from and came back to the same axis point and touched no
            // other.
            if (axis.size() < 2) return std::nullopt;
            const int k = rng.Int(static_cast<int>(axis.size()) - 1);
            board.edges.push_back({axis[k], axis[k + 1], {}});
        }
        for (int i = 0; i < static_cast<int>(board.edges.size()); ++i) chosen.push_back(i);
    } else {
        if (req.family == "lattice") {
            static const int shapes[][2] = {{2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4},
                                            {5, 4}, {6, 4}, {5, 5}, {6, 5}, {7, 5}};
            std::vector<std::pair<int, int>> fits;
            for (auto& sh : shapes) {
                const int r = sh[0], c = sh[1];
                // Estimates the edges with diagonals in two of three cells. For e of 10 the count
                // must be 13 to 28, which admits 3 by 3 (14) and 4 by 3 (21).
                const int candidates = r * (c - 1) + c * (r - 1) + (r - 1) * (c - 1) * 2 / 3;
                if (candidates >= e + e / 4 + 1 && candidates <= 2 * e + 8) fits.push_back({r, c});
            }
            // Reached at 60 edges, where 76 are asked for and the largest grid is estimated at 74.
            if (fits.empty()) fits.push_back({7, 5});
            auto [r, c] = fits[rng.Int(static_cast<int>(fits.size()))];
            board = Lattice(rng, r, c, true, 0.18f);
        } else if (req.family == "tri") {
            const int rows = std::clamp(3 + e / 12 + rng.Int(2), 3, 7);
            const int cols = std::clamp(2 + e / 14 + rng.Int(2), 2, 5);
            board = Triangular(rng, rows, cols);
        } else if (req.family == "rings") {
            const int spokes = 4 + rng.Int(4);
            // Each ring adds two edges per spoke, chords aside; this rounds 1.3 * e up to whole
            // rings. With e of 20 and 5 spokes, 26 / 10 becomes 3.
            const int rings = std::clamp((13 * e / 10 + 2 * spokes - 1) / (2 * spokes), 1, 4);
            board = Rings(rng, spokes, rings);
        } else {
            return std::nullopt;
        }
        if (static_cast<int>(board.edges.size()) < e || !Trail(board, e, rng, false, chosen))
            return std::nullopt;
    }
    LevelSource s = ToSource(board, chosen);
    Fit(s);
    return s;
}

}  // namespace

const std::vector<std::string>& FigureGenerator::Families() {
    static const std::vector<std::string> families{"lattice", "mirror", "rings", "tri"};
    return families;
}

std::optional<LevelSource> FigureGenerator::Generate(const GenerateRequest& req, std::string& error) {
    const auto& families = Families();
    if (std::find(families.begin(), families.end(), req.family) == families.end()) {
        error = "unknown family \"" + req.family + "\"";
        return std::nullopt;
    }
    if (req.edges < 2 || req.edges > 60) {
        error = "edges must be between 2 and 60";
        return std::nullopt;
    }
    std::uint64_t family = 1469598103934665603ull;  // FNV-1a, the same on every library
    for (unsigned char ch : req.family) family = (family ^ ch) * 1099511628211ull;
    // Mixes in the count and family, so that requests differing only in one of them start from
    // different states. Created once, outside the loop, since reseeding would repeat the same
    // failed attempt.
    Random rng(req.seed * 0x2545f4914f6cdd1dull + static_cast<std::uint64_t>(req.edges) * 131 + family);
    for (int attempt = 0; attempt < 400; ++attempt) {
        auto s = Attempt(req, rng);
        if (!s || static_cast<int>(s->edges.size()) != req.edges) continue;
        // Everything is filled in before Validate runs, so the check covers the source exactly as
        // it is returned.
        s->name = req.name.empty()
                      ? req.family + "-" + std::to_string(req.edges) + "-" + std::to_string(req.seed)
                      : req.name;
        s->challenge = req.challenge;
        for (auto& p : s->points) p.dot = req.challenge;
        s->solution = LevelSolver::Solve(*s);
        if (!s->solution) continue;
        if (LevelValidator::Validate(*s).empty()) return s;
    }
    error = "no valid " + req.family + " figure of " + std::to_string(req.edges) + " edges for this seed";
    return std::nullopt;
}

}  // namespace Ostrel::Tools
