/*
 * Runs one command of the ostrel-levels tool per call. RunLevelTool picks the command from the
 * first argument and has Parse sort the rest into options, flags and files against the names that
 * command accepts. It then hands the result to the matching command function, whose return value
 * becomes the exit code. Results go to the out stream and complaints about usage, loading or
 * writing to err; issues found by validation count as results. Commands that take several sources
 * carry on after a bad one and return 1 at the end if any failed.
 */
#include "tools/levels/LevelTool.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>

#include "tools/levels/FigureGenerator.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelPreview.h"
#include "tools/levels/LevelSet.h"
#include "tools/levels/LevelSolver.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/LevelValidator.h"
#include "tools/levels/SetBaker.h"
#include "tools/levels/SourceBaker.h"

#ifndef OSTREL_DEFAULT_ASSETS_DIR
// A build can define this to point at its own assets folder; otherwise the path is relative to the
// working directory.
#define OSTREL_DEFAULT_ASSETS_DIR "assets"
#endif

namespace Ostrel::Tools {

namespace {

namespace fs = std::filesystem;

// Options take a value, flags do not; everything else is a file.
struct Args {
    // Keyed by the full option text, dashes included, so lookups pass "--out" rather than "out".
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
    std::vector<std::string> files;
    // Set when parsing stopped early. The other members then hold only what came before the bad
    // argument, so RunLevelTool tests this before it starts a command.
    std::string error;

    bool Flag(const std::string& f) const { return std::find(flags.begin(), flags.end(), f) != flags.end(); }
    // An absent option yields the fallback. With the default empty fallback, an option left out
    // and one given an empty value look the same to the caller.
    std::string Option(const std::string& o, const std::string& fallback = {}) const {
        auto it = options.find(o);
        return it == options.end() ? fallback : it->second;
    }
};

// Reads a from index from onwards, sorting each argument by the two lists of accepted names. The
// first unknown name or missing value ends the parse with error set.
Args Parse(const std::vector<std::string>& a, size_t from, std::initializer_list<const char*> options,
           std::initializer_list<const char*> flags) {
    Args r;
    for (size_t i = from; i < a.size(); ++i) {
        const std::string& s = a[i];
        // Only a leading double dash marks an option, so "-x" is taken as a file name.
        if (s.rfind("--", 0) != 0) {
            r.files.push_back(s);
        } else if (std::find_if(options.begin(), options.end(), [&](const char* o) { return s == o; }) !=
                   options.end()) {
            if (i + 1 >= a.size()) {
                r.error = s + " needs a value";
                return r;
            }
            // The increment consumes the value, so the loop never sees it as an argument of its
            // own. The value is taken as it stands, even if it begins with dashes, and a repeated
            // option keeps the last value.
            r.options[s] = a[++i];
        } else if (std::find_if(flags.begin(), flags.end(), [&](const char* f) { return s == f; }) !=
                   flags.end()) {
            r.flags.push_back(s);
        } else {
            r.error = "unknown option " + s;
            return r;
        }
    }
    return r;
}

// Reads a decimal whole number, or returns nothing if the text is anything else.
std::optional<long long> Integer(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The pointer test demands that the whole text was used: "12x" stops at the x and is refused,
    // though 12 was read. Empty text and numbers too large for long long come back through ec.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

fs::path AssetsRoot(const Args& a) {
    return a.Option("--assets", OSTREL_DEFAULT_ASSETS_DIR);
}

const char* SeverityName(const ValidationIssue& i) {
    return i.IsError() ? "error" : "warning";
}

// Prints each load error with the file name in front, so callers need only test the returned
// optional and count the failure.
std::optional<LevelSource> Load(const std::string& file, std::ostream& err) {
    std::vector<std::string> errors;
    auto s = LoadLevelSource(file, errors);
    for (const auto& e : errors) err << file << ": error source: " << e << "\n";
    return s;
}

// Checks either the whole shipped set or the named files, feeding both through one printer so that
// the totals and the exit code are worked out the same way.
int Validate(const Args& a, std::ostream& out, std::ostream& err) {
    const bool strict = a.Flag("--strict");
    int errors = 0, warnings = 0, levels = 0;
    // Counts and prints in one step; an issue that bypasses this lambda would be missing from the
    // totals and so from the exit code.
    auto print = [&](const std::string& where, const ValidationIssue& i) {
        (i.IsError() ? errors : warnings)++;
        out << where << ": " << SeverityName(i) << " " << i.code << ": " << i.message << "\n";
    };
    if (a.Flag("--set")) {
        const fs::path assets = AssetsRoot(a);
        // In set mode the first file argument is the sources folder, not a source.
        const fs::path root = a.files.empty() ? assets / "levelsrc" : fs::path(a.files[0]);
        const SetReport report = LevelSet::Validate(root, assets);
        for (const auto& i : report.issues) print(i.where, i.issue);
        levels = static_cast<int>(report.levels.size());
        int special = 0;
        for (const auto& l : report.levels) special += l.source.special;
        out << report.Count("classic") << " classic levels (" << special << " special), "
            << report.Count("challenge") << " challenge levels, tutorial and guide figures\n";
    } else {
        if (a.files.empty()) {
            err << "validate: name source files or use --set\n";
            return 2;
        }
        ValidationOptions options;
        // The default assets folder is not filled in here. LevelValidator looks for sprite files
        // only when assetsRoot is not empty, so that check follows from naming --assets.
        if (!a.Option("--assets").empty()) options.assetsRoot = a.Option("--assets");
        for (const auto& f : a.files) {
            ++levels;
            auto s = Load(f, err);
            if (!s) {
                // A source that cannot be loaded counts as one error and still as a level checked.
                // With three files, one unreadable and one with a single warning, the totals read
                // 3 levels, 1 error and 1 warning, and the exit code is 1.
                ++errors;
                continue;
            }
            for (const auto& i : LevelValidator::Validate(*s, options)) print(f, i);
        }
    }
    out << levels << " levels checked: " << errors << " errors, " << warnings << " warnings\n";
    return errors > 0 || (strict && warnings > 0) ? 1 : 0;
}

// Prints a solution for each source, and with --write also stores it in the file the source came
// from.
int Solve(const Args& a, std::ostream& out, std::ostream& err) {
    if (a.files.empty()) {
        err << "solve: name source files\n";
        return 2;
    }
    int failed = 0;
    for (const auto& f : a.files) {
        auto s = Load(f, err);
        if (!s) {
            ++failed;
            continue;
        }
        auto solution = LevelSolver::Solve(*s);
        if (!solution) {
            err << f << ": no stroke draws every edge once (parts apart, or more than two odd points)\n";
            ++failed;
            continue;
        }
        out << f << ": start " << solution->start << ", edges";
        for (int e : solution->edges) out << " " << e;
        out << "\n";
        if (a.Flag("--write")) {
            // The solution goes into the loaded source before saving, so the file is rewritten
            // from that whole source. It has been printed by now, so a failed save still leaves
            // the result on out.
            s->solution = solution;
            std::string error;
            if (!SaveLevelSource(*s, f, error)) {
                err << f << ": " << error << "\n";
                ++failed;
            }
        }
    }
    return failed ? 1 : 0;
}

int Generate(const Args& a, std::ostream& out, std::ostream& err) {
    GenerateRequest req;
    // The request's own family serves as the fallback, which keeps that default in one place.
    req.family = a.Option("--family", req.family);
    const auto edges = Integer(a.Option("--edges", "10"));
    const auto seed = Integer(a.Option("--seed", "1"));
    // A negative seed is refused because the cast to an unsigned type below would turn -1 into the
    // largest 64-bit value.
    if (!edges || !seed || *seed < 0) {
        err << "generate: --edges and --seed take whole numbers\n";
        return 2;
    }
    req.edges = static_cast<int>(*edges);
    req.seed = static_cast<std::uint64_t>(*seed);
    req.challenge = a.Flag("--challenge");
    req.name = a.Option("--name");
    std::string error;
    auto s = FigureGenerator::Generate(req, error);
    if (!s) {
        err << "generate: " << error << "\n";
        return 1;
    }
    const std::string file = a.Option("--out");
    // Without --out the source text itself is the output, with nothing added, so it can be
    // redirected to a file.
    if (file.empty()) {
        out << LevelSourceText(*s);
        return 0;
    }
    if (!SaveLevelSource(*s, file, error)) {
        err << "generate: " << error << "\n";
        return 1;
    }
    return 0;
}

int Preview(const Args& a, std::ostream& out, std::ostream& err) {
    const std::string png = a.Option("--out");
    if (a.files.size() != 1 || png.empty()) {
        err << "preview: name one source and --out FILE.png\n";
        return 2;
    }
    auto s = Load(a.files[0], err);
    // Load has already printed the reason.
    if (!s) return 1;
    PreviewOptions options;
    options.assetsRoot = AssetsRoot(a);
    if (auto scale = Integer(a.Option("--scale", "100"))) options.pixelsPerUnit = static_cast<int>(*scale);
    std::string error;
    if (!LevelPreview::Render(*s, options, png, error)) {
        err << "preview: " << error << "\n";
        return 1;
    }
    out << "wrote " << png << "\n";
    return 0;
}

int Sprites(const Args& a, std::ostream& out, std::ostream& err) {
    if (a.files.empty()) {
        err << "sprites: name source files\n";
        return 2;
    }
    int failed = 0;
    for (const auto& f : a.files) {
        auto s = Load(f, err);
        std::string error;
        // The order matters: WriteSprites dereferences the source, so it may run only once the
        // load is known to have worked.
        if (!s || !LevelArt::WriteSprites(*s, AssetsRoot(a), error)) {
            // A failed load was reported by Load and leaves error empty, so only a failure of
            // WriteSprites is printed here.
            if (s) err << f << ": " << error << "\n";
            ++failed;
            continue;
        }
        out << f << ": wrote " << s->picture << ".svg and " << s->completePicture << ".svg\n";
    }
    return failed ? 1 : 0;
}

// Bakes the whole set in memory first, then writes it in one call. Baking errors are printed here,
// while the exit code depends on what Write returns.
int BakeSet(const Args& a, std::ostream& out, std::ostream& err) {
    const fs::path assets = AssetsRoot(a);
    const fs::path root = a.files.empty() ? assets / "levelsrc" : fs::path(a.files[0]);
    const BakedSet set = SetBaker::Bake(root, assets);
    for (const auto& e : set.errors) err << "bake: " << e << "\n";
    std::string error;
    if (!SetBaker::Write(set, assets, error)) {
        err << "bake: " << error << "\n";
        return 1;
    }
    out << "baked " << set.files.size() << " files into " << assets.string() << "\n";
    return 0;
}

int Bake(const Args& a, std::ostream& out, std::ostream& err) {
    if (a.Flag("--set")) {
        // Set mode decides its own output places under the assets folder, so --out is refused
        // rather than ignored.
        if (a.files.size() > 1 || !a.Option("--out").empty()) {
            err << "bake: --set takes at most one sources folder and writes under --assets\n";
            return 2;
        }
        return BakeSet(a, out, err);
    }
    const fs::path dir = a.Option("--out");
    if (a.files.empty() || dir.empty()) {
        err << "bake: name source files and --out DIR, or use --set\n";
        return 2;
    }
    ValidationOptions options;
    if (!a.Option("--assets").empty()) options.assetsRoot = a.Option("--assets");
    int failed = 0;
    for (const auto& f : a.files) {
        auto s = Load(f, err);
        std::string error;
        // The error text is filled in only when a loaded source fails to bake; both kinds of
        // failure end as an empty text.
        auto text = s ? SourceBaker::Bake(*s, error, options) : std::nullopt;
        if (!text) {
            if (s) err << f << ": " << error << "\n";
            ++failed;
            continue;
        }
        // Only the stem of the source name is kept: "src/a/star.json" with --out build becomes
        // "build/star.json". Sources that share a stem therefore share an output file.
        const fs::path file = dir / (fs::path(f).stem().string() + ".json");
        std::error_code ec;
        // The error code is not examined, because a folder that could not be made leaves the
        // stream below unopened and the test after the write reports it.
        fs::create_directories(dir, ec);
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o << *text;
        if (!o) {
            err << f << ": cannot write " << file.string() << "\n";
            ++failed;
            continue;
        }
        out << f << ": wrote " << file.string() << "\n";
    }
    return failed ? 1 : 0;
}

}  // namespace

// A raw string, so line breaks and indentation print exactly as typed. The option names are
// repeated by hand from the lists in RunLevelTool; a change to one needs the other.
std::string LevelToolHelp() {
    return R"(ostrel-levels: the level tool of Ostrel

  ostrel-levels validate [--strict] [--assets DIR] SOURCE...
  ostrel-levels validate --set [SOURCES_DIR] [--assets DIR] [--strict]
      Checks sources; errors fail (exit 1), --strict fails on warnings too. --set checks
      the shipped set: classic.json, challenge.json, demo/tutorial.json, demo/guide.json
      (default folder: the assets' levelsrc/).
  ostrel-levels solve [--write] SOURCE...
      Finds a stroke drawing every edge once (starts at an odd point when there are two);
      --write stores it as the source's solution.
  ostrel-levels generate [--family lattice|mirror|rings|tri] [--edges N] [--seed S]
                         [--challenge] [--name NAME] [--out FILE]
      Makes a procedural figure of exactly N edges that validates cleanly.
  ostrel-levels preview SOURCE --out FILE.png [--scale PIXELS_PER_UNIT] [--assets DIR]
      Draws the frame, picture, edges in solution order, control points and start point.
  ostrel-levels sprites SOURCE... [--assets DIR]
      Writes the picture and finished-picture SVGs a special level names.
  ostrel-levels bake [--assets DIR] SOURCE... --out DIR
  ostrel-levels bake --set [SOURCES_DIR] [--assets DIR]
      Bakes sources into level files the game loads (DIR/<source file name>.json). --set bakes
      the shipped set into the assets folder: levels/classic/, levels/challenge/,
      levels/Tutorial.json, levels/Guide.json and the lists data/ClassicLevels.json and
      data/ChallengeLevels.json; baked list levels that the set no longer makes are removed.

The order of classic.json is part of saved games: a special level's 1-based position in the
classic list is the key of its collection card ("COLLECTION_CARD" + position). Only append
to the list; never reorder, insert or remove entries of a shipped list.
)";
}

int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        out << LevelToolHelp();
        // Asking for help is a success, but calling the tool with no arguments prints the same
        // text and counts as bad usage.
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    Args a;
    if (command == "validate") {
        // Each command names just the options it reads, so one that belongs to another command,
        // such as --strict after solve, is refused as unknown.
        a = Parse(args, 1, {"--assets"}, {"--set", "--strict"});
    } else if (command == "solve") {
        a = Parse(args, 1, {}, {"--write"});
    } else if (command == "generate") {
        a = Parse(args, 1, {"--family", "--edges", "--seed", "--name", "--out"}, {"--challenge"});
    } else if (command == "preview") {
        a = Parse(args, 1, {"--out", "--scale", "--assets"}, {});
    } else if (command == "sprites") {
        a = Parse(args, 1, {"--assets"}, {});
    } else if (command == "bake") {
        a = Parse(args, 1, {"--out", "--assets"}, {"--set"});
    } else {
        err << "unknown command \"" << command << "\"; ostrel-levels --help lists them\n";
        return 2;
    }
    if (!a.error.empty()) {
        err << command << ": " << a.error << "\n";
        return 2;
    }
    if (command == "validate") return Validate(a, out, err);
    if (command == "solve") return Solve(a, out, err);
    if (command == "generate") return Generate(a, out, err);
    if (command == "preview") return Preview(a, out, err);
    if (command == "sprites") return Sprites(a, out, err);
    // Only "bake" can reach this line, since unknown commands returned above. A new command needs
    // both a Parse branch and a dispatch line before this one.
    return Bake(a, out, err);
}

}  // namespace Ostrel::Tools
