#pragma once

#include "host/hosting.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace folvane::sample {

/// A folder of sample pages. It stands where a real host has its web server.
class Site {
public:
    explicit Site(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const noexcept { return m_folder; }

    /// Has a content renderer write its pictures where the pages find them.
    void ServeImages(const ComPtr<IReportContentRenderer>& renderer) const
    {
        std::filesystem::create_directories(m_folder / L"pictures");
        Put(renderer, &IReportContentRenderer::put_ImageOutputDirectory, (m_folder / L"pictures\\").native());
        Put(renderer, &IReportContentRenderer::put_ImagePrefix, L"pictures/");
    }

    /// Wraps markup in a page with the host's script and styles. There is no doctype, because the library writes
    /// for quirks mode.
    void AddPage(const std::wstring& file, const std::wstring& title, const std::wstring& body)
    {
        AddFile(file, title,
                L"<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title + L"</title>\n" +
                    L"<link rel=\"stylesheet\" href=\"viewer.css\">\n<script src=\"viewer.js\"></script>\n" +
                    L"</head>\n<body>\n" + body + L"\n</body>\n</html>\n");
    }

    /// Writes a whole document as UTF-8 and lists it in the index.
    void AddFile(const std::wstring& file, const std::wstring& title, const std::wstring& text)
    {
        std::ofstream stream;
        stream.exceptions(std::ios::failbit | std::ios::badbit);
        stream.open(m_folder / file, std::ios::binary);
        stream << ToUtf8(text);
        stream.close();
        m_index += L"<li><a href=\"" + file + L"\">" + title + L"</a> <code>" + file + L"</code></li>\n";
    }

    void AddIndex()
    {
        AddPage(L"index.html", L"Folvane samples",
                L"<div class=\"index\"><h1>Folvane samples</h1>\n<ul>\n" + m_index + L"</ul></div>");
    }

private:
    std::filesystem::path m_folder;
    std::wstring m_index;
};

/// The frame of a console program that takes one path: starts COM, runs `body` and reports what it throws.
template <class Body>
int RunHost(int argumentCount, wchar_t** arguments, Body body)
{
    if (argumentCount != 2) {
        std::fprintf(stderr, "Give the path to write to.\n");
        return 2;
    }
    try {
        CheckHResult(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        body(std::filesystem::path(arguments[1]));
        CoUninitialize();
        return 0;
    } catch (const _com_error& error) {
        const Bstr description = GetOr(ComPtr<IErrorInfo>::Adopt(error.ErrorInfo()), &IErrorInfo::GetDescription);
        std::fprintf(stderr, "Error 0x%08lX: %ls\n", error.Error(), description.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error: %s\n", error.what());
    }
    return 1;
}

} // namespace folvane::sample
