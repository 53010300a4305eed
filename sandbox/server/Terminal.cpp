/*
 * Rewrites text one code point at a time, copying those that draw as themselves and spelling out
 * the others, along with bytes that are not valid UTF-8, as escapes.
 */
#include "sandbox/server/Terminal.h"

#include "base/Text.h"

#include <utf8proc.h>

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kCut = "…";

/// Whether the character draws as itself on a terminal: controls, format characters (the bidirectional overrides
/// among them), separators of lines and paragraphs and unassigned code points do not.
bool showsAsItself(utf8proc_int32_t codePoint) {
    // Escaped although it can be drawn, so that a backslash and an "n" in the text do not look
    // like an escaped line break.
    if (codePoint == '\\')
        return false;
    switch (utf8proc_category(codePoint)) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return false;
    default: return true;
    }
}

void appendEscape(std::string& written, utf8proc_int32_t codePoint) {
    switch (codePoint) {
    case '\\': written += "\\\\"; return;
    case '\n': written += "\\n"; return;
    case '\r': written += "\\r"; return;
    case '\t': written += "\\t"; return;
    default:
        written += codePoint < 0x100 ? text::format("\\x{:02x}", codePoint) : text::format("\\u{{{:04x}}}", codePoint);
    }
}

} // namespace

std::string forTerminal(std::string_view text, std::size_t longest) {
    std::string written;
    for (std::size_t count = 0; !text.empty(); ++count) {
        // The limit counts characters read, an escape as one, not bytes written. With a limit of
        // 3, "abcd" becomes "abc…", while "abc" ends the loop first and stays whole.
        if (count == longest) {
            written += kCut;
            break;
        }
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(asBytes(text).data(), std::ssize(text), &codePoint);
        if (length <= 0) {
            written += text::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            // Only one byte is passed over, so a valid character right after a broken one is still
            // read.
            text.remove_prefix(1);
            continue;
        }
        if (showsAsItself(codePoint))
            written += text.substr(0, static_cast<std::size_t>(length));
        else
            appendEscape(written, codePoint);
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return written;
}

} // namespace zanderly::sandbox
