// The stand-in simulator's window on Windows: a hidden top-level window of
// the interface's class with a message loop, answering the registered message
// on the request area that the atom names.

#include "simlink/sim/sim_host.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

#include "simlink/core/records.h"

namespace quorvel::simlink::sim {

namespace {

constexpr UINT_PTR kQuitTimer = 1;

struct WindowContext {
    SimState& state;
    UINT message;
};

// The request area of the client behind the atom, mapped for this message.
LRESULT ServeAtom(SimState& state, ATOM atom) {
    char name[64] = {};
    if (GlobalGetAtomNameA(atom, name, sizeof name) == 0) {
        return 0;
    }
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr) {
        return 0;
    }
    LRESULT answer = 0;
    if (void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) {
        answer = static_cast<LRESULT>(ServeMessage(state, static_cast<std::byte*>(view)));
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return answer;
}

// Never returns: the sender waits until its timeout, as with a simulator that
// has stopped responding. The time to quit still ends the process.
[[noreturn]] void Hang(const SimState& state) {
    for (;;) {
        Sleep(50);
        const std::chrono::duration<double> up = std::chrono::steady_clock::now() - state.started;
        if (state.options.quitAfterSeconds > 0 && up.count() >= state.options.quitAfterSeconds) {
            ExitProcess(0);
        }
    }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* context = reinterpret_cast<WindowContext*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (context != nullptr && message == context->message) {
        if (context->state.options.hang) {
            Hang(context->state);
        }
        return ServeAtom(context->state, static_cast<ATOM>(wParam));
    }
    switch (message) {
        case WM_TIMER:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int RunSimulatorHost(SimState& state) {
    const UINT message = RegisterWindowMessageA(kMessageName);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = state.options.windowClass.c_str();
    if (message == 0 || RegisterClassA(&windowClass) == 0) {
        std::fprintf(stderr, "quorvel_sim: cannot register the window class\n");
        return 1;
    }
    WindowContext context{state, message};
    HWND window =
        CreateWindowExA(0, windowClass.lpszClassName, "quorvel_sim", WS_OVERLAPPED, CW_USEDEFAULT,
                        CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, &context);
    if (window == nullptr) {
        std::fprintf(stderr, "quorvel_sim: cannot create the window\n");
        return 1;
    }
    if (state.options.quitAfterSeconds > 0) {
        SetTimer(window, kQuitTimer, static_cast<UINT>(state.options.quitAfterSeconds * 1000),
                 nullptr);
    }
    MSG queued;
    while (GetMessageA(&queued, nullptr, 0, 0) > 0) {
        TranslateMessage(&queued);
        DispatchMessageA(&queued);
    }
    return 0;
}

}  // namespace quorvel::simlink::sim
