/*
 * Asks the process token whether the program already runs elevated, and relaunches it through the
 * shell's runas verb with its own folder as working folder.
 */
#include "manager/core/elevation.h"

#include <windows.h>
// shellapi.h needs the types of windows.h before it.
#include <shellapi.h>

#include "base/utf16.h"
#include "settings/program_folder.h"

namespace quorvel::manager {

bool CanRestartElevated() {
    HANDLE token = nullptr;
    // When the token can't be opened or queried the offer is still made: an unknown state counts
    // as not elevated.
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return true;
    }
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool known =
        ::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    ::CloseHandle(token);
    return !known || elevation.TokenIsElevated == 0;
}

bool RestartElevated() {
    const auto program = base::Utf8ToWide(settings::ProgramPath());
    const auto folder = base::Utf8ToWide(settings::ProgramFolder());
    if (!program || program.value().empty() || !folder) {
        return false;
    }
    SHELLEXECUTEINFOW start{};
    start.cbSize = sizeof start;
    // SEE_MASK_NOASYNC makes the call finish starting the program before it returns, since the
    // caller ends itself right after.
    start.fMask = SEE_MASK_NOASYNC;
    start.lpVerb = L"runas";
    start.lpFile = program.value().c_str();
    start.lpDirectory = folder.value().c_str();
    start.nShow = SW_SHOWNORMAL;
    // False also when the user says no to the system's question.
    return ::ShellExecuteExW(&start) != FALSE;
}

}  // namespace quorvel::manager
