/*
 * Checks one level source and collects what it finds as errors and warnings instead of stopping at
 * the first. Checker does the work: Run first makes sure that edges name existing points, and only
 * then samples each edge's curve into a shared list that the chord, geometry and separation checks
 * read. Those checks index points by edge ends without testing them again, so that order must
 * hold. CheckTrail stands apart from the class because it judges any solution against a source;
 * the graph check reports its verdict and the chord check uses it as a gate.
 */
#include "tools/levels/LevelValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/level/ChordMeasure.h"
#include "gameplay/level/EdgeCompareStruct.h"
#include "tools/levels/EdgeCurve.h"
#include "tools/levels/LevelSolver.h"

namespace Ostrel::Tools {

namespace {

using Engine::Vector2;
using Severity = ValidationIssue::Severity;

// Two decimals, for messages only. The rounding can make a failed limit look met: a distance of
// 0.497 prints as "0.50" beside "at least 0.5".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string Pt(Vector2 v) {
    std::string out = "(";
    out.append(Num(v.x)).append(", ").append(Num(v.y)).append(")");
    return out;
}

// Projects p onto the line through a and b, then clamps to the segment so that a point beyond an
// end measures to that end. For p (3, 1), a (0, 0) and b (2, 0), t is 6 / 4 = 1.5, clamped to 1,
// and the distance is that to (2, 0), about 1.41.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // A segment of zero length would divide by zero; t = 0 makes the result the distance to a.
    float t = len2 > 0 ? Vector2::Dot(p - a, ab) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

bool IsHexColor(const std::string& c) {
    if (c.size() != 7 || c[0] != '#') return false;
    // The cast is needed because isxdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    return std::all_of(c.begin() + 1, c.end(),
                       [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
}

// Sprite paths are stored without their extension, which is added here. The error_code overload
// turns an unreadable path into false instead of an exception.
bool SpriteExists(const std::filesystem::path& root, const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(root / (path + ".svg"), ec);
}

// Serves a single Run: the call fills samples_ and moves issues_ out, so a second call would not
// start from a clean state.
class Checker {
public:
    Checker(const LevelSource& s, const ValidationOptions& o) : s_(s), o_(o) {}

    std::vector<ValidationIssue> Run() {
        const int n = static_cast<int>(s_.points.size());
        if (s_.points.empty()) Error("no-points", "the figure has no points");
        if (s_.edges.empty()) Error("no-edges", "the figure has no edges");
        // Written as a negated range so that NaN, which fails every comparison, is reported too.
        if (!(s_.lineWidth > 0 && s_.lineWidth <= 1)) Error("line-width", "lineWidth must lie in (0, 1]");

        // Cleared by an edge end out of range but not by a self-loop, whose indices are usable.
        // The later checks therefore still meet edges with a equal to b.
        bool endsValid = true;
        for (size_t i = 0; i < s_.edges.size(); ++i) {
            const auto& e = s_.edges[i];
            if (e.a < 0 || e.a >= n || e.b < 0 || e.b >= n) {
                Error("edge-end", "edge " + std::to_string(i) + " names a point that does not exist");
                endsValid = false;
            } else if (e.a == e.b) {
                Error("self-loop",
                      "edge " + std::to_string(i) + " starts and ends at point " + std::to_string(e.a));
            }
        }
        CheckPoints();
        if (endsValid) {
            samples_.reserve(s_.edges.size());
            // Pushed in edge order, so samples_[i] belongs to edge i; the later checks rely on
            // that match.
            for (const auto& e : s_.edges) samples_.push_back(EdgeCurve::Sample(EdgeCurve::Controls(s_, e)));
            CheckGraph();
            CheckChords();
            CheckGeometry();
            CheckSeparation();
            CheckArt();
        }
        CheckFlags();
        // issues_ is a member, so without the move the return would copy it.
        return std::move(issues_);
    }

private:
    void Error(std::string code, std::string message) {
        issues_.push_back({Severity::Error, std::move(code), std::move(message)});
    }
    void Warn(std::string code, std::string message) {
        issues_.push_back({Severity::Warning, std::move(code), std::move(message)});
    }

    void CheckPoints() {
        const auto degree = LevelSolver::Degrees(s_);
        for (size_t i = 0; i < s_.points.size(); ++i) {
            if (degree[i] == 0) Error("isolated-point", "point " + std::to_string(i) + " has no edge");
            // Starting at i + 1 compares each pair once and never a point with itself.
            for (size_t j = i + 1; j < s_.points.size(); ++j) {
                const float d = Vector2::Distance(s_.points[i].position, s_.points[j].position);
                // Points this close count as the same one. Testing it first gives such a pair one
                // error rather than a spacing error as well.
                if (d < 1e-3f) {
                    Error("duplicate-point", "points " + std::to_string(i) + " and " + std::to_string(j) +
                                                 " are the same point " + Pt(s_.points[i].position));
                } else if (d < LevelValidator::kMinPointSpacing) {
                    Error("points-too-close", "points " + std::to_string(i) + " and " + std::to_string(j) +
                                                  " are " + Num(d) + " apart (at least 0.5)");
                }
            }
        }
    }

    // Checks what a single stroke needs: all edges in one connected part, and either no point or
    // two points with an odd number of edges.
    void CheckGraph() {
        const int n = static_cast<int>(s_.points.size());
        // The search below starts from edge 0, so an empty list must leave here; Run has already
        // reported it.
        if (s_.edges.empty()) return;
        std::vector<std::vector<int>> adj(n);
        for (const auto& e : s_.edges) {
            adj[e.a].push_back(e.b);
            adj[e.b].push_back(e.a);
        }
        std::vector<char> seen(n, 0);
        // A depth-first walk from one end of the first edge marks each point it can reach.
        std::vector<int> todo{s_.edges[0].a};
        seen[s_.edges[0].a] = 1;
        while (!todo.empty()) {
            int v = todo.back();
            todo.pop_back();
            for (int w : adj[v])
                if (!seen[w]) {
                    seen[w] = 1;
                    todo.push_back(w);
                }
        }
        // Looks at edges, not points, so a point without edges is left to CheckPoints. One end is
        // enough, since the walk that reaches a also reaches b.
        const bool connected =
            std::all_of(s_.edges.begin(), s_.edges.end(), [&](const SourceEdge& e) { return seen[e.a]; });
        if (!connected) Error("not-connected", "the figure falls into separate parts");
        const auto degree = LevelSolver::Degrees(s_);
        // A square with one diagonal has degrees 3, 2, 3, 2, so two odd points, and passes. Adding
        // the other diagonal makes all four 3, which no single stroke can draw.
        const int odd =
            static_cast<int>(std::count_if(degree.begin(), degree.end(), [](int d) { return d % 2; }));
        if (odd != 0 && odd != 2)
            Error("odd-points", std::to_string(odd) + " points have an odd number of edges (0 or 2 allowed)");
        if (!s_.solution) {
            Warn("no-solution", "no solution given; bake solves one");
        } else if (auto why = LevelValidator::CheckTrail(s_, *s_.solution)) {
            Error("solution", *why);
        }
    }

    // The challenge draw field picks the edge to follow by its chord, not its curve, and may still
    // exchange it for a better ranked one while little of the edge it holds is drawn. Replays the
    // solution with a finger on each edge's samples and asks that the field holds the solution's
    // edge when that window closes.
    void CheckChords() {
        // The replay follows the solution from point to point, so a broken trail is skipped;
        // CheckGraph has already reported it.
        if (!s_.challenge || !s_.solution || LevelValidator::CheckTrail(s_, *s_.solution)) return;
        std::vector<std::vector<int>> edgesAt(s_.points.size());
        for (size_t i = 0; i < s_.edges.size(); ++i) {
            edgesAt[s_.edges[i].a].push_back(static_cast<int>(i));
            edgesAt[s_.edges[i].b].push_back(static_cast<int>(i));
        }
        // Edges drawn in earlier steps no longer compete, so the choice at a point depends on how
        // far the replay has come.
        std::vector<char> done(s_.edges.size(), 0);
        // The game's own chord arithmetic, so that near-ties fall as they do in play.
        auto rank = [&](int edge, Vector2 finger) {
            const auto& smp = samples_[edge];
            // An edge without two samples has no chord. It gets the same rank that the search in
            // best starts from.
            if (smp.size() < 2) return OStruct::EdgeCompareStruct{false, 9999.0f, 0.0f};
            return Core::RankByChord(Core::MeasureChord(finger, smp.front(), smp.back()));
        };
        // Finds the undrawn edge at a point whose chord ranks first for this finger position. The
        // except argument leaves out the edge already held when looking for a rival; -1 leaves out
        // none. Returns -1 if no edge beats the starting rank.
        auto best = [&](int point, Vector2 finger, int except) {
            int chosen = -1;
            OStruct::EdgeCompareStruct chosenRank{false, 9999.0f, 0.0f};
            for (int edge : edgesAt[point]) {
                if (edge == except || done[edge]) continue;
                const OStruct::EdgeCompareStruct r = rank(edge, finger);
                if (r.CompareStraight(chosenRank)) {
                    chosenRank = r;
                    chosen = edge;
                }
            }
            return chosen;
        };
        // The field measures the edge it holds up to that edge's sample nearest the finger, which
        // is not the edge the finger walks when it holds another.
        auto canSwitch = [&](int edge, int from, Vector2 finger) {
            const auto& smp = samples_[edge];
            size_t nearest = 0;
            float nearestDistance = 1e30f;
            for (size_t j = 0; j < smp.size(); ++j)
                if (const float d = Vector2::Distance(smp[j], finger); d < nearestDistance) {
                    nearestDistance = d;
                    nearest = j;
                }
            float drawn = 0, total = 0;
            for (size_t j = 1; j < smp.size(); ++j) {
                const float d = Vector2::Distance(smp[j - 1], smp[j]);
                total += d;
                // Samples run from a to b, so leaving from b makes the part after the nearest
                // sample the drawn one. With five samples 1 apart and the second nearest, leaving
                // from a gives 1 of 4 drawn and a switch is still possible; leaving from b gives 3
                // of 4 and it is not.
                if ((s_.edges[edge].a == from) == (j <= nearest)) drawn += d;
            }
            // Both limits must hold: on an edge 10 long the window closes after 3, on one 4 long
            // after 2. Testing total first avoids dividing by zero.
            return total > 0 && drawn <= 3.0f && drawn / total <= 0.5f;
        };
        int here = s_.solution->start;
        for (size_t step = 0; step < s_.solution->edges.size(); ++step) {
            const int target = s_.solution->edges[step];
            const auto& edge = s_.edges[target];
            // A copy, because it may be reversed to run the way the stroke goes while samples_
            // must keep its order from a to b.
            auto walk = samples_[target];
            if (edge.a != here) std::reverse(walk.begin(), walk.end());
            if (walk.size() >= 2) {
                // The first choice is made one sample out, since at the starting point itself the
                // finger has no direction yet.
                int current = best(here, walk[1], -1);
                for (size_t k = 2; current >= 0 && k < walk.size(); ++k) {
                    // The window is measured on the edge currently held, which need not be the
                    // target. Once it closes, the choice is final.
                    if (!canSwitch(current, here, walk[k])) break;
                    const int other = best(here, walk[k], current);
                    if (other >= 0 && rank(other, walk[k]).CompareStraight(rank(current, walk[k])))
                        current = other;
                }
                if (current != target) {
                    Error(
                        "challenge-chord",
                        "step " + std::to_string(step + 1) + " of the solution leaves point " +
                            std::to_string(here) + " along edge " + std::to_string(target) +
                            ", but the challenge draw field follows " +
                            (current < 0 ? std::string("no edge")
                                         : "edge " + std::to_string(current) + ", whose chord ranks first"));
                    // Later steps would start from a stroke the field did not follow, so only the
                    // first mismatch is reported.
                    return;
                }
            }
            // Marked only after the step is settled, so the target itself takes part in its own
            // contest.
            done[target] = 1;
            here = edge.a == here ? edge.b : edge.a;
        }
    }

    void CheckGeometry() {
        // The frame is centred on the origin, so comparing absolute coordinates with half the size
        // covers all four sides.
        const Vector2 half = FrameSize(s_.kind) * 0.5f;
        // Lets points placed exactly on the border pass despite float rounding.
        constexpr float slack = 1e-4f;
        auto inside = [&](Vector2 p) {
            return std::abs(p.x) <= half.x + slack && std::abs(p.y) <= half.y + slack;
        };
        for (size_t i = 0; i < s_.points.size(); ++i)
            if (!inside(s_.points[i].position))
                Error("outside-frame", "point " + std::to_string(i) + " " + Pt(s_.points[i].position) +
                                           " lies outside the " + Num(half.x * 2) + " x " + Num(half.y * 2) +
                                           " frame");
        // Starts inside out, so the first sample sets both corners. The box grows from sampled
        // curves, which counts bends that reach beyond the points.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (size_t i = 0; i < s_.edges.size(); ++i) {
            const auto& e = s_.edges[i];
            const auto& smp = samples_[i];
            const std::string name = "edge " + std::to_string(i);
            for (auto v : e.via)
                if (!inside(v)) {
                    Error("outside-frame", name + " has a control point " + Pt(v) + " outside the frame");
                    // One control point outside is enough; further ones on the same edge add no
                    // errors. The sampled curve is tested separately below, so an edge can still
                    // get both messages.
                    break;
                }
            for (auto v : smp) {
                lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
                hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
            }
            if (std::any_of(smp.begin(), smp.end(), [&](Vector2 v) { return !inside(v); }))
                Error("outside-frame", name + " bends outside the frame");
            const float length = EdgeCurve::Length(smp);
            // A self-loop is already an error of its own, so its length is not judged.
            if (e.a != e.b && length < LevelValidator::kMinEdgeLength)
                Error("edge-too-short", name + " is " + Num(length) + " long (at least 0.5)");
            CheckBends(i);
            for (size_t p = 0; p < s_.points.size(); ++p) {
                // An edge touches its own ends, so they would always trigger the warning.
                if (static_cast<int>(p) == e.a || static_cast<int>(p) == e.b) continue;
                float best = 1e9f;
                for (size_t k = 1; k < smp.size(); ++k)
                    best = std::min(best, SegmentDistance(s_.points[p].position, smp[k - 1], smp[k]));
                if (best < LevelValidator::kPointOnEdgeWarning)
                    Warn("point-on-edge", name + " passes " + Num(best) + " from point " + std::to_string(p) +
                                              ", which is not one of its ends");
            }
        }
        // Both directions must be small. In a 10 x 10 frame the limit is 4 each way: a figure 3
        // wide and 5 high passes, while one 3 by 3 is warned about.
        if (!s_.edges.empty() && hi.x - lo.x < 0.4f * half.x * 2 && hi.y - lo.y < 0.4f * half.y * 2)
            Warn("small-figure", "the figure uses less than 40% of the frame each way");
    }

    // Compares the directions of successive legs between control points. Below -0.5 the path turns
    // by more than 120 degrees: legs (1, 0) and (-0.8, 0.6) give -0.8 and a warning. An edge with
    // only two control positions has no inner one and skips the loop.
    void CheckBends(size_t i) {
        const auto c = EdgeCurve::Controls(s_, s_.edges[i]);
        for (size_t k = 1; k + 1 < c.size(); ++k) {
            const Vector2 u = (c[k] - c[k - 1]).Normalized(), w = (c[k + 1] - c[k]).Normalized();
            if (Vector2::Dot(u, w) < -0.5f) {
                // The loop counts from 1, so subtracting 1 numbers the inner control points from
                // 0. The return keeps it to one warning per edge.
                Warn("sharp-bend", "edge " + std::to_string(i) + " turns back sharply at control point " +
                                       std::to_string(k - 1));
                return;
            }
        }
    }

    // Two edges joining the same pair of points are compared half-way along the shorter, since
    // both would otherwise be probed at their common far end.
    void CheckSeparation() {
        // One edge as seen from one of its ends. Each edge is entered at both ends, so the probes
        // below can always measure outwards from the point in hand.
        struct Leaving {
            int edge;
            int other;                     // the point at the far end
            std::vector<Vector2> samples;  // from this point outwards
            float length;
        };
        std::vector<std::vector<Leaving>> at(s_.points.size());
        for (size_t i = 0; i < s_.edges.size(); ++i) {
            const auto& e = s_.edges[i];
            if (e.a == e.b) continue;
            auto smp = samples_[i];
            const float length = EdgeCurve::Length(smp);
            at[e.a].push_back({static_cast<int>(i), e.b, smp, length});
            // The entry for a must take its copy before this reversal; the entry for b then takes
            // the reversed list.
            std::reverse(smp.begin(), smp.end());
            at[e.b].push_back({static_cast<int>(i), e.a, std::move(smp), length});
        }
        for (size_t p = 0; p < at.size(); ++p) {
            const auto probe = [&](const Leaving& l, float d) { return EdgeCurve::At(l.samples, d); };
            // Only a point with exactly two edges can be left out by joining them.
            if (at[p].size() == 2) {
                const Vector2 here = s_.points[p].position;
                const Vector2 u = (probe(at[p][0], LevelValidator::kSeparationProbe) - here).Normalized();
                const Vector2 w = (probe(at[p][1], LevelValidator::kSeparationProbe) - here).Normalized();
                // The two directions are opposite to within about 10 degrees, as the cosine of 170
                // degrees is about -0.985.
                if (Vector2::Dot(u, w) < -0.985f)
                    Warn("straight-point", "point " + std::to_string(p) +
                                               " joins two edges running straight on; it can be left out");
            }
            for (size_t x = 0; x < at[p].size(); ++x)
                for (size_t y = x + 1; y < at[p].size(); ++y) {
                    const auto& a = at[p][x];
                    const auto& b = at[p][y];
                    float d = LevelValidator::kSeparationProbe;
                    // Edges of length 1 and 4 between the same two points are probed no further
                    // than 0.5 out. Such a pair meets at both ends, so it is compared, and may be
                    // reported, once at each.
                    if (a.other == b.other) d = std::min(d, 0.5f * std::min(a.length, b.length));
                    const float gap = Vector2::Distance(probe(a, d), probe(b, d));
                    if (gap < LevelValidator::kMinEdgeSeparation)
                        Error("edges-too-close", "edges " + std::to_string(a.edge) + " and " +
                                                     std::to_string(b.edge) + " leave point " +
                                                     std::to_string(p) + " only " + Num(gap) +
                                                     " apart (at least 0.6)");
                }
        }
    }

    // Checks the settings that need no edges, which is why Run calls it even when edge ends are
    // invalid.
    void CheckFlags() {
        if (s_.challenge) {
            if (s_.kind != LevelKind::Level)
                Error("challenge-kind", "only a list level can be a challenge level");
            for (size_t i = 0; i < s_.points.size(); ++i)
                if (!s_.points[i].dot)
                    Error("undotted-point",
                          "point " + std::to_string(i) + " of a challenge level has no dot");
        } else if (std::any_of(s_.points.begin(), s_.points.end(),
                               [](const SourcePoint& p) { return p.dot; })) {
            Warn("dot-on-classic", "dots show only in the challenge mode");
        }
        if (s_.special && (s_.picture.empty() || s_.completePicture.empty()))
            Error("special-picture", "a special level needs a picture and a finished picture");
        // An empty path means no sprite and is not an error here; the special-level test above is
        // what requires both.
        for (const auto* p : {&s_.picture, &s_.completePicture})
            if (!p->empty() && !IsSafeResourcePath(*p))
                Error("sprite-path", "sprite path " + *p + " must stay inside the assets folder");
        if (!o_.assetsRoot.empty()) {
            // The path is tested again before it is joined to the root, so a path already reported
            // above is never looked up on disk.
            for (const auto* p : {&s_.picture, &s_.completePicture})
                if (!p->empty() && IsSafeResourcePath(*p) && !SpriteExists(o_.assetsRoot, *p))
                    Error("missing-sprite", "no sprite " + *p + ".svg under the assets folder");
        }
        // The colour is optional, so only a non-empty one must have the right form.
        if (!s_.matchingColor.empty() && !IsHexColor(s_.matchingColor))
            Error("color", "matchingColor must be #rrggbb");
    }

    // A fill must follow drawn edges: each point of its loop has to be joined to the next, and the
    // last to the first. Any failure, in colour or loop, gives one error per fill.
    void CheckArt() {
        const int n = static_cast<int>(s_.points.size());
        for (size_t f = 0; f < s_.fills.size(); ++f) {
            const auto& loop = s_.fills[f].loop;
            bool ok = loop.size() >= 2 && IsHexColor(s_.fills[f].color);
            for (size_t k = 0; ok && k < loop.size(); ++k) {
                // The remainder closes the loop: for 4, 7, 9 the pairs tested are 4-7, 7-9 and
                // 9-4.
                const int a = loop[k], b = loop[(k + 1) % loop.size()];
                // The range tests guard the message's meaning only, as an index out of range could
                // match no valid edge; the search accepts an edge stored in either direction.
                ok = a >= 0 && a < n && b >= 0 && b < n &&
                     std::any_of(s_.edges.begin(), s_.edges.end(), [&](const SourceEdge& e) {
                         return (e.a == a && e.b == b) || (e.a == b && e.b == a);
                     });
            }
            if (!ok)
                Error("art-fill",
                      "fill " + std::to_string(f) + " needs a #rrggbb colour and a loop of joined points");
        }
    }

    // Held by reference, so the source and the options must outlive the Checker. Validate ensures
    // this by using a temporary within one statement.
    const LevelSource& s_;
    const ValidationOptions& o_;
    std::vector<std::vector<Vector2>> samples_;
    std::vector<ValidationIssue> issues_;
};

}  // namespace

std::vector<ValidationIssue> LevelValidator::Validate(const LevelSource& source,
                                                      const ValidationOptions& options) {
    return Checker(source, options).Run();
}

// Warnings alone give false, as does an empty list.
bool LevelValidator::HasErrors(const std::vector<ValidationIssue>& issues) {
    return std::any_of(issues.begin(), issues.end(), [](const ValidationIssue& i) { return i.IsError(); });
}

// Walks the solution edge by edge and returns the reason for the first break, or nothing if each
// edge is drawn exactly once in a joined path. Edge ends are taken as given, while the indices in
// the solution are checked here.
std::optional<std::string> LevelValidator::CheckTrail(const LevelSource& source,
                                                      const SourceSolution& solution) {
    const int n = static_cast<int>(source.points.size());
    const int m = static_cast<int>(source.edges.size());
    if (solution.start < 0 || solution.start >= n)
        return "the solution starts at a point that does not exist";
    std::vector<char> used(m, 0);
    int at = solution.start;
    for (size_t i = 0; i < solution.edges.size(); ++i) {
        const int e = solution.edges[i];
        const std::string step = "step " + std::to_string(i + 1) + " of the solution";
        if (e < 0 || e >= m) return step + " names an edge that does not exist";
        if (used[e]) return step + " draws edge " + std::to_string(e) + " a second time";
        const auto& edge = source.edges[e];
        // With edges 0-1 and 1-2, starting at 0 and drawing edges 0, 1 passes through 1 and ends
        // at 2. Starting at 2 with the same order fails at step 1, because edge 0 does not touch
        // point 2.
        if (edge.a != at && edge.b != at)
            return step + " (edge " + std::to_string(e) + ") does not start at point " + std::to_string(at);
        used[e] = 1;
        // Moves to the other end, since an edge may be drawn in either direction.
        at = edge.a == at ? edge.b : edge.a;
    }
    // Repeats were refused above, so what remains is to find an edge left out. This also catches
    // an empty solution for a figure that has edges.
    for (int e = 0; e < m; ++e)
        if (!used[e]) return "the solution never draws edge " + std::to_string(e);
    return std::nullopt;
}

}  // namespace Ostrel::Tools
