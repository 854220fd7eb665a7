#include "sdk/analytics/CrashHandler.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/time/MainThread.h"

namespace Sdk::Analytics {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Everything the handlers touch is set up before they can run: no allocation while crashing.
char g_reportPath[4096];
char g_tempPath[4100];
std::atomic<bool> g_installed{false};
std::atomic<bool> g_written{false};
std::terminate_handler g_previousTerminate = nullptr;
struct sigaction g_previousActions[kSignalCount];
stack_t g_previousStack;
alignas(16) char g_altStack[64 * 1024];
// An alternate signal stack belongs to one thread. The game's own stack overflows happen on the
// main thread, so that is the thread that gets it, also when the service switches reports on from
// its own thread (a worker that set it would take it along when it exits). Main thread only.
bool g_altStackOn = false;

void UseAltStackOnMainThread() {
    if (g_altStackOn || !g_installed) return;
    stack_t alt{};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    ::sigaltstack(&alt, &g_previousStack);
    g_altStackOn = true;
}

void ReleaseAltStackOnMainThread() {
    if (!g_altStackOn || g_installed) return;
    ::sigaltstack(&g_previousStack, nullptr);
    g_altStackOn = false;
}

void OnMainThread(void (*step)()) {
    if (Engine::MainThread::IsMainThread())
        step();
    else
        Engine::MainThread::Post(step);
}

void WriteText(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void WriteNumber(int fd, long value) {
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    bool negative = value < 0;
    unsigned long v = negative ? static_cast<unsigned long>(-value) : static_cast<unsigned long>(value);
    do {
        digits[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0 && i > 1);
    if (negative) digits[--i] = '-';
    WriteText(fd, digits + i);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
    }
    return "signal";
}

// The report: a header, the error line, then one backtrace frame per line.
void WriteReport(const char* errorFirst, const char* errorSecond, int signalNumber) {
    int fd = ::open(g_tempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    WriteText(fd, "Ostrel crash report\nversion: " OSTREL_VERSION "\nerror: ");
    WriteText(fd, errorFirst);
    if (errorSecond) WriteText(fd, errorSecond);
    if (signalNumber > 0) {
        WriteText(fd, " (");
        WriteNumber(fd, signalNumber);
        WriteText(fd, ")");
    }
    WriteText(fd, "\npid: ");
    WriteNumber(fd, static_cast<long>(::getpid()));
    WriteText(fd, "\nbacktrace:\n");
    void* frames[64];
    int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
    ::rename(g_tempPath, g_reportPath);
}

std::string DescribeCurrentException() {
    std::exception_ptr current = std::current_exception();
    if (!current) return "std::terminate called without an active exception";
    std::string type = "unknown type";
    if (const std::type_info* info = abi::__cxa_current_exception_type()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info->name(), nullptr, nullptr, &status);
        type = status == 0 && demangled ? demangled : info->name();
        std::free(demangled);
    }
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return "uncaught exception " + type + ": " + e.what();
    } catch (...) {
        return "uncaught exception " + type;
    }
}

[[noreturn]] void OnTerminate() {
    if (!g_written.exchange(true)) {
        std::string error = DescribeCurrentException();
        WriteReport(error.c_str(), nullptr, 0);
    }
    // The default handler prints what was thrown and aborts; the abort finds the report written.
    if (g_previousTerminate && g_previousTerminate != OnTerminate) g_previousTerminate();
    std::abort();
}

void OnFatalSignal(int sig, siginfo_t* info, void* context) {
    if (!g_written.exchange(true)) WriteReport("fatal signal ", SignalName(sig), sig);
    // The handler this one replaced gets the signal as it came, so a sanitizer or a host's own
    // reporter (installed first) still prints its report. If it returns, or there was none, the
    // default action ends the process with the signal.
    const struct sigaction* previous = nullptr;
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == sig) previous = &g_previousActions[i];
    if (previous && (previous->sa_flags & SA_SIGINFO) && previous->sa_sigaction)
        previous->sa_sigaction(sig, info, context);
    else if (previous && !(previous->sa_flags & SA_SIGINFO) && previous->sa_handler != SIG_DFL &&
             previous->sa_handler != SIG_IGN)
        previous->sa_handler(sig);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

}  // namespace

bool CrashHandler::Install(const std::filesystem::path& reportFile) {
    std::string path = reportFile.string();
    if (path.empty() || path.size() + 5 >= sizeof g_reportPath) return false;
    Uninstall();
    std::snprintf(g_reportPath, sizeof g_reportPath, "%s", path.c_str());
    std::snprintf(g_tempPath, sizeof g_tempPath, "%s.tmp", path.c_str());
    g_written = false;

    // The first backtrace loads the unwinder, which may allocate; do it now rather than mid-crash.
    void* warm[4];
    ::backtrace(warm, 4);

    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &action, &g_previousActions[i]);
    g_previousTerminate = std::set_terminate(OnTerminate);
    g_installed = true;
    OnMainThread(UseAltStackOnMainThread);
    return true;
}

void CrashHandler::Uninstall() {
    if (!g_installed.exchange(false)) return;
    std::set_terminate(g_previousTerminate);
    for (int i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &g_previousActions[i], nullptr);
    OnMainThread(ReleaseAltStackOnMainThread);
}

bool CrashHandler::Installed() {
    return g_installed.load();
}

}  // namespace Sdk::Analytics
