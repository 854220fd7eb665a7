#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class PrefsFileOps;

// The key-value preference store: int, float and string values by key. A value stored as one
// type and read as another gives the caller's default.
//
// Reads and writes touch an in-memory map on the calling (main) thread. At the end of every frame
// that changed something, the frame loop's preference stage hands the changes to one writer thread,
// which writes the whole store to "<data folder>/prefs.json" by temporary file, fsync, rename and
// fsync of the folder; a newer snapshot replaces one not yet written. The file written before the
// current one stays as "prefs.json.bak", the last good copy. A damaged file found at load is set
// aside as "prefs.json.damaged-<UTC time>" with one log line, and the last good copy is used.
//
// Until Initialize binds it to a folder the store is memory-only (tests never touch a real save).
// World::Reset finishes any write in progress, then unbinds the store and empties it; a test that
// simulates a restart calls Initialize with the same folder again.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Hands the changes (or a retry of a failed write) to the writer now and waits for it. True when
    // everything is on disk; false for a memory-only store or a failed write (logged by the writer).
    static bool Save();

    // Binds the store to `dataDir` (created when missing) and loads its file, after any write still
    // pending for the previous folder. Calling it again reloads from the file, as a restart would.
    // An empty folder makes the store memory-only.
    static void Initialize(const std::string& dataDir);
    // Loads the bound folder's file again, dropping changes that were never handed to the writer.
    static void Reload();
    // Waits until every snapshot already handed to the writer is written or has failed; true when
    // all of them reached the disk.
    static bool Flush();
    // The preference frame stage: hands this frame's changes to the writer.
    static void EndFrame();
    // Saves, then stops the writer; later writes are done on the calling thread. Quit and process
    // exit call it.
    static void Shutdown();

    static bool IsFileBacked();
    static std::string FilePath();  // "" when memory-only
    // Snapshots handed to the writer, and the newest one confirmed on disk (rename and folder fsync
    // done). Both only grow.
    static std::uint64_t HandedGeneration();
    static std::uint64_t SavedGeneration();

    // Tests: replace the file operations (nullptr restores the real ones). World::Reset restores them.
    static void SetFileOpsForTests(std::shared_ptr<PrefsFileOps> ops);

    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace Engine
