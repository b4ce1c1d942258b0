/*
 * Reads files through readRegularFile and checks that a regular file comes back byte for byte,
 * even while another program has it open for writing. Oversized files, folders, missing files,
 * devices and pipes must all be refused with one and the same message, which expectCannotOpen
 * compares.
 */
#include "core/files/file_read.h"

#include "core/text/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velinor {
namespace {

// The message carries the display name given to the read, not the path, so it is the same whatever
// was refused.
void expectCannotOpen(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes) {
    try {
        readRegularFile(path, "formule.txt", maxBytes);
        FAIL() << "read went through";
    } catch (const VelinorError& e) {
        EXPECT_EQ(std::string(e.what()), cannotOpenFile("formule.txt").what());
    }
}

TEST(FileReadOnWindows, RegularFileInAFolderWithAccentsIsReadByteForByte) {
    WindowsTestFolder folder;
    // A text-mode read on Windows would turn CR LF into LF and stop at the 0x1A byte; both must
    // come through.
    const std::string bytes = "nom!code\r\n\xE9thanol!CH3_CH2_OHV\r\n\x1A\r\n";
    writeBytes(folder.path() / L"formule.txt", bytes);
    EXPECT_EQ(readRegularFile(folder.path() / L"formule.txt", "formule.txt"), bytes);
}

TEST(FileReadOnWindows, FileHeldOpenForWritingByAnotherProgramIsStillRead) {
    WindowsTestFolder folder;
    writeBytes(folder.path() / L"formule.txt", "a\r\n");
    // The writer shares reading and writing, but the reader must share writing in its turn, or
    // Windows refuses to open the file.
    const HANDLE writer =
        ::CreateFileW((folder.path() / L"formule.txt").c_str(), GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(readRegularFile(folder.path() / L"formule.txt", "formule.txt"), "a\r\n");
    ::CloseHandle(writer);
}

TEST(FileReadOnWindows, FileOverTheLimitIsRefused) {
    WindowsTestFolder folder;
    writeBytes(folder.path() / L"formule.txt", std::string(101, 'x'));
    // One byte over the limit is refused, and the same 101 bytes are read when the limit is 101.
    expectCannotOpen(folder.path() / L"formule.txt", 100);
    EXPECT_EQ(readRegularFile(folder.path() / L"formule.txt", "formule.txt", 101).size(), 101u);
}

TEST(FileReadOnWindows, FolderIsRefused) {
    WindowsTestFolder folder;
    std::filesystem::create_directory(folder.path() / L"formule.txt");
    expectCannotOpen(folder.path() / L"formule.txt");
}

TEST(FileReadOnWindows, MissingFileIsRefused) {
    WindowsTestFolder folder;
    expectCannotOpen(folder.path() / L"formule.txt");
}

TEST(FileReadOnWindows, DeviceIsRefused) {
    expectCannotOpen(L"\\\\.\\NUL");
}

// A pipe with no writer would make a plain read wait forever.
TEST(FileReadOnWindows, PipeIsRefusedWithoutWaiting) {
    // The process id keeps two test runs on one machine from asking for the same pipe.
    const std::wstring name =
        L"\\\\.\\pipe\\velinor-read-test-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE server =
        ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    expectCannotOpen(name);
    ::CloseHandle(server);
}

} // namespace
} // namespace velinor
