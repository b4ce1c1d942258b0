/*
 * Turns the bytes of a teacher's file into Windows-1252 text and notes what could not be carried
 * over. decodeBankText first looks for the signature of a format that is not plain text, then
 * chooses between passing the bytes through unchanged and converting them with Utf8Decoder. Faults
 * travel in the returned BankText and stop nothing by themselves. They become an exception in
 * requireReadableText and textToRewrite, so a caller of readBankText has to look at them or pass
 * them on.
 */
#include "core/bank/bank_text.h"

#include "core/files/file_trust.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "core/text/windows1252_literal.h"

#include <cstdio>
#include <string_view>

namespace velinor {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// How the files an editor saves other than as plain text begin, and what the teacher is
// to do about it.
struct NotPlainText {
    std::string_view start;
    const char* message;
};
// Matched against the very first bytes. Word and LibreOffice documents are ZIP archives, hence
// "PK"; another ZIP file would get the same message.
const NotPlainText kNotPlainText[] = {
    {"\xFF\xFE", "fichier enregistré en UTF-16 (« Unicode »), que Velinor ne lit pas : "
                 "enregistrez-le en UTF-8 ou en ANSI (Windows-1252)"_w1252},
    {"\xFE\xFF", "fichier enregistré en UTF-16 (« Unicode »), que Velinor ne lit pas : "
                 "enregistrez-le en UTF-8 ou en ANSI (Windows-1252)"_w1252},
    {"{\\rtf", "document RTF (WordPad, Word), pas du texte brut : enregistrez-le en "
               "« Texte brut » ou « Document texte » (.txt)"_w1252},
    {"PK\x03\x04", "document Word ou LibreOffice, pas du texte brut : enregistrez-le en "
                   "« Texte brut » ou « Document texte » (.txt)"_w1252},
};

// Whether `bytes` hold at least one character beyond ASCII and read as UTF-8 from end
// to end.
bool isUtf8BeyondAscii(std::string_view bytes) {
    // Stays false for pure ASCII, which reads the same in both encodings and needs no conversion.
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms, F5 and above pass U+10FFFF, and 80 to BF are
        // continuation bytes, so none of them is accepted as a lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            // This is where accented Windows-1252 text usually fails: its "é" is E9, a three-byte
            // lead, and the letter after it is no continuation byte.
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 starts at 3, then 3 * 64 + 0x29 gives
            // 0xE9, "é".
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) ||
            (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            return false;
        }
        beyondAscii = true;
        i += length;
    }
    return beyondAscii;
}

std::string codePointName(char32_t codePoint) {
    char text[16];
    // At least four digits, so 0x3B1 gives "U+03B1"; the longest valid code point, "U+10FFFF",
    // fits well within the buffer.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

// The UTF-8 text up to `end` in Windows-1252, each line's first fault noted.
class Utf8Decoder {
public:
    // Holds references to both arguments, which must outlive the decoder; the text is appended to
    // out.bytes.
    Utf8Decoder(const std::string& fileName, BankText& out) : m_fileName(fileName), m_out(out) {}

    void decode(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            const char c = text[i];
            if (static_cast<unsigned char>(c) < 0x80) {
                m_out.bytes += c;
                ++i;
                // `i` is already past `c`, so text[i] is the following byte. The "\r" of a "\r\n"
                // pair changes neither line nor column, leaving the "\n" to end the line.
                if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n'))) {
                    ++m_line;
                    m_column = 1;
                } else if (c != '\r') {
                    ++m_column;
                }
                continue;
            }
            // decodeUtf8 has to move `i` forward even when it fails, as nothing else does on this
            // path.
            const auto codePoint = decodeUtf8(text, i);
            const auto byte = codePoint ? codePointToWindows1252(*codePoint) : std::nullopt;
            if (byte) {
                m_out.bytes += static_cast<char>(*byte);
            } else {
                m_out.bytes += '?';
                fault(codePoint ? "caractère "_w1252 + codePointName(*codePoint) + at() +
                                      " que Windows-1252 ne peut écrire, lu « ? » : remplacez-le "
                                      "par un caractère du clavier"_w1252
                                : "octets qui ne sont pas de l'UTF-8" + at() + ", lus « ? »"_w1252);
            }
            // Columns count characters, not bytes, so a two-byte "é" moves the position by one.
            ++m_column;
        }
    }

private:
    std::string at() const { return " en position " + std::to_string(m_column); }

    void fault(std::string message) {
        if (m_faultyLine != m_line) {
            m_out.faults.push_back({m_fileName, m_line, std::move(message)});
            m_faultyLine = m_line;
        }
    }

    const std::string& m_fileName;
    BankText& m_out;
    int m_line = 1;
    int m_column = 1;
    int m_faultyLine = 0;
};

} // namespace

BankText decodeBankText(const std::string& fileName, std::string bytes) {
    BankText text;
    std::string_view view(bytes);
    for (const auto& [start, message] : kNotPlainText) {
        if (view.starts_with(start)) {
            text.unreadable = true;
            text.faults.push_back({fileName, 1, message});
            // `view` points into `bytes`, so the move comes after its last use; the same holds for
            // the unmarked text below.
            text.bytes = std::move(bytes);
            return text;
        }
    }
    const bool marked = view.starts_with(kUtf8Mark);
    if (marked) {
        view.remove_prefix(kUtf8Mark.size());
    }
    // Only the text before a NUL decides the encoding; without one, find gives npos and substr
    // takes the whole.
    const std::string_view read = view.substr(0, view.find('\0'));
    // A marked file is decoded even when it is pure ASCII or holds invalid bytes, which then
    // become faults instead of changing the encoding chosen.
    if (!marked && !isUtf8BeyondAscii(read)) {
        text.bytes = std::move(bytes);
        return text;
    }
    text.utf8 = true;
    text.bytes.reserve(view.size());
    Utf8Decoder(fileName, text).decode(read);
    // Puts back the NUL and what follows it undecoded, so that checkEncoding can still find and
    // report it.
    text.bytes += view.substr(read.size());
    return text;
}

BankText readBankText(const std::filesystem::path& path, const std::string& fileName) {
    return decodeBankText(fileName, readTeacherFile(path, fileName));
}

namespace {

// The faults one a line after `lead`, as many as a box holds: the teacher's
// `velinor-tool check` lists them all.
std::string faultList(std::string lead, const std::vector<BankFinding>& faults) {
    constexpr std::size_t kShown = 10;
    for (std::size_t i = 0; i < faults.size() && i < kShown; ++i) {
        lead += "\n" + formatFinding(faults[i]);
    }
    // With 13 faults, ten are listed and the last line says 3 more; with exactly ten, no such line
    // is added.
    if (faults.size() > kShown) {
        lead += "\n... et " + std::to_string(faults.size() - kShown) + " autres lignes";
    }
    return lead;
}

} // namespace

void requireReadableText(const std::vector<BankFinding>& faults) {
    if (!faults.empty()) {
        throw VelinorError(faultList("Des caractères des fichiers de questions ne sont pas lus "
                                     "tels qu'ils sont écrits :"_w1252,
                                     faults));
    }
}

std::string textToRewrite(const std::string& fileName, std::string bytes) {
    BankText text = decodeBankText(fileName, std::move(bytes));
    // Also refuses a file that is not plain text, since its signature is recorded as a fault.
    if (!text.faults.empty()) {
        throw VelinorError(faultList("Corrigez d'abord ces lignes, que Velinor ne peut réécrire "
                                     "sans perdre un caractère :"_w1252,
                                     text.faults));
    }
    // A member of a local is not moved implicitly on return, so without std::move the text would
    // be copied.
    return std::move(text.bytes);
}

} // namespace velinor
