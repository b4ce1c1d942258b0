#include "tool_runner.h"

#include <windows.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

// The tool tests write their arguments as a POSIX shell reads them ('quoted words',
// "double quotes", backslashes), so that the same tests run on Linux and Windows. Here
// they are split as the shell would, then quoted again as the tool's own reading of its
// wide command line (CommandLineToArgvW) expects.
namespace velinor::testing {

namespace {

std::vector<std::string> splitAsShell(const std::string& line) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (word) {
                words.push_back(*word);
                word.reset();
            }
            continue;
        }
        if (!word) {
            word.emplace();
        }
        if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            word->append(line, i + 1, end - i - 1);
            i = end;
        } else if (c == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\' || line[i + 1] == '$')) {
                    ++i;
                }
                word->push_back(line[i]);
            }
        } else if (c == '\\' && i + 1 < line.size()) {
            word->push_back(line[++i]);
        } else {
            word->push_back(c);
        }
    }
    if (word) {
        words.push_back(*word);
    }
    return words;
}

std::wstring wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

// One argument as CommandLineToArgvW reads it back: in double quotes, a run of
// backslashes doubled before a quote or the closing quote.
std::wstring quotedForWindows(const std::wstring& argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');
    out.push_back(L'"');
    return out;
}

std::wstring toolBesideThisProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"velinor-tool.exe";
}

std::string readAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        text.append(buffer, n);
    }
    return text;
}

// The C runtime writes a line end as CR LF to a file or pipe; the tests compare lines.
std::string withUnixLineEnds(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

ToolResult runTool(const std::string& arguments) {
    ToolResult result;
    const std::wstring tool = toolBesideThisProgram();
    std::wstring commandLine = quotedForWindows(tool);
    for (const std::string& word : splitAsShell(arguments)) {
        commandLine += L" " + quotedForWindows(wide(word));
    }

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!::CreatePipe(&outRead, &outWrite, &inherit, 0) ||
        !::CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        return result;
    }
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    // Wine on a loaded machine now and then fails to start a program at the first try.
    BOOL started = FALSE;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) {
            ::Sleep(200);
        }
        started = ::CreateProcessW(tool.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                   nullptr, nullptr, &startup, &process);
    }
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (started) {
        std::string errors;
        std::thread errorReader([&] { errors = readAll(errRead); });
        result.out = withUnixLineEnds(readAll(outRead));
        errorReader.join();
        result.err = withUnixLineEnds(errors);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        ::GetExitCodeProcess(process.hProcess, &status);
        result.status = static_cast<int>(status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    return result;
}

} // namespace velinor::testing
