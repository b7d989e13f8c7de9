/*
 * Reads asset files under size limits and judges whether an SVG can be drawn at reasonable cost.
 * The reader checks type and size by path, again on the opened descriptor, and then caps the bytes
 * it takes in. The SVG scan walks the text once with a single cursor and a stack of open element
 * names; it builds no tree and stops at the first fault. The root tag's size and viewBox are
 * recorded on the way, because dash patterns met further in are measured against them.
 */
#include "platform/asset_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bs {

// Use `text` only when the result is true: a read that fails or runs over the cap can leave it
// part filled. An empty file is a success with empty text.
bool readAssetFile(const std::filesystem::path& path, std::size_t most, std::string& text, std::string& why,
                   bool* linked)
{
    // The type is known before the open: opening some devices does something by itself.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    // Taken from lstat, before the stat below overwrites `st` with the link's target. When lstat
    // itself fails, `*linked` keeps its old value.
    if (linked)
        *linked = S_ISLNK(st.st_mode);
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    // Shared by the check before the open and the one after it, so both apply one rule. True means
    // refused, with the reason in `why`; a file of exactly `most` bytes passes.
    auto refuse = [&](const struct stat& s) {
        if (!S_ISREG(s.st_mode)) {
            why = S_ISDIR(s.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
            return true;
        }
        if (static_cast<std::uint64_t>(s.st_size) > most) {
            why = "it is over " + std::to_string(most) + " bytes";
            return true;
        }
        return false;
    };
    if (refuse(st))
        return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // Swapped for something else since the stat: the open file is what counts.
    if (::fstat(fd, &st) != 0 || refuse(st)) {
        if (why.empty())
            why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // One read for the size the file has; one that says it has none (a kernel file) is read on, to the cap.
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    text.resize(size > 0 ? size : 4096);
    std::size_t got = 0;
    while (got < text.size()) {
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
        // Stops at the size fstat reported, so bytes appended in the meantime are not taken in.
        if (got == size && size > 0)
            break;
        // Reached only when the file reported size 0. The room doubles (4096, 8192 and so on) but
        // ends one byte past `most`: filling that extra byte is what shows the file is too long,
        // where a buffer of just `most` bytes would make it look complete.
        if (got == text.size() && text.size() <= most)
            text.resize(std::min(most + 1, text.size() * 2));
    }
    ::close(fd);
    if (got > most) {
        why = "it is over " + std::to_string(most) + " bytes";
        return false;
    }
    // Drops the unused room, and the tail of a file that ended sooner than its reported size.
    text.resize(got);
    return true;
}

namespace {

// Bounds of the pictures the renderer draws: a side of 4096 pixels is its largest picture, and
// the art's own pictures have at most a few hundred elements and path numbers.
constexpr double kMostSide = 4096;
// Bounds the viewBox sides, which are in the picture's own units; kMostSide bounds its width and
// height.
constexpr double kMostViewBox = 1e5;
constexpr int kMostElements = 5000;
// Counts the root as a level: an element may have at most 63 open ancestors.
constexpr std::size_t kMostDepth = 64;
// A total for the whole file, so many short paths use up the same budget as one long one.
constexpr long kMostPathNumbers = 20000;
constexpr int kMostDashes = 8;
// The dashes of one pattern cover at least this share of the picture's larger side: finer ones
// cut a stroke into millions of pieces.
constexpr double kFinestDash = 1.0 / 500;

// A value of the file as a message shows it: on one line, and not too long.
std::string shown(std::string_view v)
{
    std::string out = "\"";
    for (char c : v.substr(0, 40))
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return out + (v.size() > 40 ? "...\"" : "\"");
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// The colon admits prefixed names such as xlink:href. Only ASCII letters count, so a name ends at
// the first byte of any other letter.
bool nameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool nameChar(char c) { return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The numbers of a list ("0 0 240 240", "12,8"); false when something else stands in it. A
// trailing "px" on a number is allowed.
bool numbers(std::string_view s, std::vector<double>& out)
{
    // Blanks and commas count alike, in runs of any length, and an empty list is accepted; callers
    // check how many numbers came back.
    out.clear();
    std::size_t i = 0;
    while (true) {
        while (i < s.size() && (space(s[i]) || s[i] == ','))
            ++i;
        if (i == s.size())
            return true;
        double v = 0;
        const char* from = s.data() + i;
        // from_chars takes a leading minus but no plus, so a plus is stepped over first.
        if (*from == '+')
            ++from;
        auto [p, ec] = std::from_chars(from, s.data() + s.size(), v);
        // from_chars also reads "inf" and "nan"; isfinite turns those away.
        if (ec != std::errc() || !std::isfinite(v))
            return false;
        i = static_cast<std::size_t>(p - s.data());
        if (s.substr(i, 2) == "px")
            i += 2;
        // A number has to end at a separator or at the end of the text: "12px" passes, "12%" and
        // "12em" do not.
        if (i < s.size() && !space(s[i]) && s[i] != ',')
            return false;
        out.push_back(v);
    }
}

// About how many numbers a path's data or a point list holds: runs of digits and dots.
long numberCount(std::string_view s)
{
    // Counts where runs begin, so "M10.5-3L4,4" gives 4. It is an estimate: "1e5" gives 2, and
    // "1.5.5" gives 1.
    long n = 0;
    bool in = false;
    for (char c : s) {
        bool digit = (c >= '0' && c <= '9') || c == '.';
        n += digit && !in;
        in = digit;
    }
    return n;
}

// Scans one picture once; its state is not reset between calls. The text and the names on the
// stack are views, so the caller's buffer has to outlive the scan.
class SvgScan {
public:
    explicit SvgScan(std::string_view s) : m_s(s) {}

    std::string fault()
    {
        if (m_s.find('\0') != std::string_view::npos)
            return "it holds a NUL byte";
        while (m_i < m_s.size()) {
            m_tag = m_i;
            if (m_s[m_i] != '<') {
                // Outside the picture the cursor moves one character at a time, so each is tested
                // for being blank.
                if (m_open.empty() && !space(m_s[m_i]))
                    return at("text outside the <svg> element");
                // Inside the picture any text may stand between tags.
                std::size_t next = m_open.empty() ? m_i + 1 : m_s.find('<', m_i);
                m_i = next == std::string_view::npos ? m_s.size() : next;
                continue;
            }
            std::string f = markup();
            if (!f.empty())
                return f;
        }
        // Both checks need the whole text read: a file of only blanks and comments has no root,
        // and a truncated one still has names on the stack.
        if (!m_rootSeen)
            return "no <svg> element";
        if (!m_open.empty())
            return "cut short: <" + std::string(m_open.back()) + "> is not closed";
        return {};
    }

private:
    // Where the tag (or text) at fault starts.
    std::string at(const std::string& what) const { return what + " (byte " + std::to_string(m_tag) + ")"; }
    // True means the construct was recognised, even when it is not closed; the fault is then in
    // `f`, so callers must look at both. The search for the end starts after the opening mark, so
    // "<!-->" does not count as a closed comment.
    bool skip(std::string_view open, std::string_view close, std::string& f, const char* what)
    {
        if (m_s.compare(m_i, open.size(), open) != 0)
            return false;
        std::size_t end = m_s.find(close, m_i + open.size());
        if (end == std::string_view::npos)
            f = at(std::string("cut short: ") + what + " is not closed");
        m_i = end == std::string_view::npos ? m_s.size() : end + close.size();
        return true;
    }
    // Returns an empty view and leaves the cursor alone when no name starts here; callers treat
    // that as malformed.
    std::string_view name()
    {
        std::size_t from = m_i;
        if (m_i < m_s.size() && nameStart(m_s[m_i]))
            while (m_i < m_s.size() && nameChar(m_s[m_i]))
                ++m_i;
        return m_s.substr(from, m_i - from);
    }
    void blanks()
    {
        while (m_i < m_s.size() && space(m_s[m_i]))
            ++m_i;
    }

    // Handles one construct starting at '<' and leaves the cursor just past it. Comments and
    // character data are tried before the general "<!" test, which would otherwise refuse them as
    // declarations.
    std::string markup()
    {
        std::string f;
        if (skip("<!--", "-->", f, "a comment"))
            return f;
        if (skip("<?", "?>", f, "a processing instruction"))
            return f.empty() && m_rootSeen ? at("a processing instruction inside the picture") : f;
        if (m_s.compare(m_i, 9, "<![CDATA[") == 0) {
            if (m_open.empty())
                return at("character data outside the <svg> element");
            skip("<![CDATA[", "]]>", f, "character data");
            return f;
        }
        if (m_s.compare(m_i, 2, "<!") == 0)
            return at("a document type or entity declaration, which pictures do not use");
        if (m_s.compare(m_i, 2, "</") == 0) {
            m_i += 2;
            std::string_view n = name();
            blanks();
            if (n.empty() || m_i >= m_s.size() || m_s[m_i] != '>')
                return at(m_i >= m_s.size() ? "cut short inside a closing tag" : "a malformed closing tag");
            // Only the innermost open element may be closed, so "<g><path></g>" fails because
            // <path> is still on top of the stack.
            if (m_open.empty() || m_open.back() != n)
                return at("</" + std::string(n) + "> closes " +
                          (m_open.empty() ? std::string("nothing") : "<" + std::string(m_open.back()) + ">"));
            m_open.pop_back();
            ++m_i;
            return {};
        }
        ++m_i;
        std::string_view element = name();
        if (element.empty())
            return at("a tag without a name");
        // An empty stack after the root was seen means the root has closed, so a second top-level
        // element is refused.
        if (m_rootSeen && m_open.empty())
            return at("an element after the end of the picture");
        const bool root = !m_rootSeen;
        if (root && element != "svg")
            return at("the picture starts with <" + std::string(element) + ">, not <svg>");
        m_rootSeen = true;
        if (++m_elements > kMostElements)
            return "over " + std::to_string(kMostElements) + " elements";
        if (m_open.size() >= kMostDepth)
            return at("elements nested over " + std::to_string(kMostDepth) + " deep");
        while (true) {
            std::size_t before = m_i;
            blanks();
            if (m_i >= m_s.size())
                return "cut short inside <" + std::string(element) + ">";
            // Only this form goes on the stack. A tag ending in "/>" is complete at once and gets
            // no closing tag, which also lets a self-closed root pass.
            if (m_s[m_i] == '>') {
                ++m_i;
                m_open.push_back(element);
                break;
            }
            if (m_s[m_i] == '/') {
                if (m_i + 1 >= m_s.size() || m_s[m_i + 1] != '>')
                    return at("a malformed tag <" + std::string(element) + ">");
                m_i += 2;
                break;
            }
            // The cursor did not move over any blank, so two attributes run together, as in
            // a="1"b="2". The tag's end is tested first because it needs no blank before it.
            if (m_i == before)
                return at("a malformed tag <" + std::string(element) + ">");
            std::string_view attr = name();
            blanks();
            if (attr.empty() || m_i >= m_s.size() || m_s[m_i] != '=')
                return at(m_i >= m_s.size() ? "cut short inside <" + std::string(element) + ">"
                                            : "a malformed attribute in <" + std::string(element) + ">");
            ++m_i;
            blanks();
            if (m_i >= m_s.size() || (m_s[m_i] != '"' && m_s[m_i] != '\''))
                return at("an attribute value without quotes in <" + std::string(element) + ">");
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            std::size_t end = m_s.find(m_s[m_i], m_i + 1);
            if (end == std::string_view::npos)
                return at("cut short inside an attribute of <" + std::string(element) + ">");
            std::string_view value = m_s.substr(m_i + 1, end - m_i - 1);
            if (value.find('<') != std::string_view::npos)
                return at("a '<' inside an attribute of <" + std::string(element) + ">");
            std::string f2 = attribute(root, attr, value);
            if (!f2.empty())
                return at(f2);
            m_i = end + 1;
        }
        // The root's size is judged after its last attribute, since width, height and viewBox may
        // come in any order.
        return root ? rootSize() : std::string();
    }

    // Checks the attributes that decide drawing cost or picture size and lets the others through.
    // The fault comes back without a position; the caller adds it.
    std::string attribute(bool root, std::string_view attr, std::string_view value)
    {
        if (attr == "d" || attr == "points") {
            m_pathNumbers += numberCount(value);
            if (m_pathNumbers > kMostPathNumbers)
                return "paths with over " + std::to_string(kMostPathNumbers) + " numbers";
        } else if (attr == "stroke-dasharray") {
            return dashes(value);
        } else if (attr == "style") {
            // stroke-dasharray: 4 2; ...
            for (std::size_t p = value.find("stroke-dasharray"); p != std::string_view::npos;
                 p = value.find("stroke-dasharray", p + 1)) {
                std::size_t colon = value.find(':', p);
                if (colon == std::string_view::npos)
                    break;
                std::size_t end = value.find(';', colon);
                // A last declaration may lack its semicolon and then runs to the end of the value.
                // "stroke-dasharray: 4 2; fill: none" hands " 4 2" on.
                std::string f = dashes(value.substr(colon + 1, end == std::string_view::npos ? end : end - colon - 1));
                if (!f.empty())
                    return f;
            }
        } else if (root && (attr == "width" || attr == "height" || attr == "viewBox")) {
            std::vector<double> v;
            if (!numbers(value, v) || v.size() != (attr == "viewBox" ? 4u : 1u))
                return "the <svg> " + std::string(attr) + " " + shown(value) + " is not a plain size";
            if (attr == "viewBox") {
                m_viewW = v[2];
                m_viewH = v[3];
                m_hasViewBox = true;
            } else {
                (attr == "width" ? m_width : m_height) = v[0];
            }
        }
        return {};
    }

    // Each side falls back separately: width 100 with a viewBox of "0 0 240 120" gives 100 by 120.
    // With neither a size nor a viewBox the sides stay at -1 and are refused below.
    std::string rootSize()
    {
        // Without its own size, a picture is as large as its viewBox.
        if (m_width < 0 && m_hasViewBox)
            m_width = m_viewW;
        if (m_height < 0 && m_hasViewBox)
            m_height = m_viewH;
        for (double side : {m_width, m_height})
            if (!(side > 0 && side <= kMostSide))
                return "the picture's width and height must be from 1 to " + std::to_string(int(kMostSide));
        if (m_hasViewBox && !(m_viewW > 0 && m_viewH > 0 && m_viewW <= kMostViewBox && m_viewH <= kMostViewBox))
            return "the picture's viewBox is empty or too large";
        // Without a viewBox the picture's own size becomes the scale that dash patterns are
        // measured against.
        if (!m_hasViewBox) {
            m_viewW = m_width;
            m_viewH = m_height;
        }
        return {};
    }

    std::string dashes(std::string_view value)
    {
        std::string_view v = value;
        while (!v.empty() && space(v.front()))
            v.remove_prefix(1);
        while (!v.empty() && space(v.back()))
            v.remove_suffix(1);
        if (v == "none" || v == "inherit")
            return {};
        std::vector<double> d;
        if (!numbers(v, d) || d.empty())
            return "the dash pattern " + shown(value) + " is not a list of lengths";
        if (d.size() > static_cast<std::size_t>(kMostDashes))
            return "a dash pattern of over " + std::to_string(kMostDashes) + " lengths";
        double sum = 0;
        for (double x : d) {
            if (x < 0)
                return "a negative length in the dash pattern " + shown(value);
            sum += x;
        }
        // The lengths are judged by their sum, so a single zero is fine. For a 240 by 240 viewBox
        // the limit is 0.48: "0.2 0.2" adds up to 0.4 and is refused, "4 2" passes.
        if (sum < std::max(m_viewW, m_viewH) * kFinestDash)
            return "the dash pattern " + shown(value) + " is too fine to draw";
        return {};
    }

    std::string_view m_s;
    std::size_t m_i = 0;
    std::size_t m_tag = 0;
    std::vector<std::string_view> m_open;
    bool m_rootSeen = false;
    int m_elements = 0;
    long m_pathNumbers = 0;
    double m_width = -1, m_height = -1, m_viewW = 0, m_viewH = 0;  // -1: not given
    bool m_hasViewBox = false;
};

}  // namespace

std::string svgFault(std::string_view svg) { return SvgScan(svg).fault(); }

}  // namespace bs
