/*
 * Lays out a label's text in stages: PieceParser cuts it into styled pieces, MeasurePieces gives
 * them widths, BreakLines groups them into lines, SetLineHeights sets the heights, and PlaceRuns
 * turns the lines into positioned runs. Layout drives these and keeps the result; Runs,
 * PreferredWidth and PreferredHeight call it first, so a setter need only store its value. Lines
 * point into the piece vector, so that vector must stay alive and unresized until the runs are
 * built.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// A word, a space, a line break or an inline sprite, in the style it was written in.
struct Piece {
    std::string text;
    FontStyle style;
    int size;
    Color color;
    bool hasColor;
    // Not empty marks the piece as a sprite; ParseTag supplies a default name so that this holds.
    std::string sprite;
    int spriteIndex = -1;
    bool space = false;
    bool newline = false;
    float width = 0;
};

struct Line {
    std::vector<Piece*> pieces;
    float width = 0;
    float height = 0;
};

FontStyle Combine(int bold, int italic) {
    if (bold > 0 && italic > 0) return FontStyle::BoldItalic;
    if (bold > 0) return FontStyle::Bold;
    if (italic > 0) return FontStyle::Italic;
    return FontStyle::Normal;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One rich-text tag that the label understands. Anything else between angle brackets is text.
struct Tag {
    enum Kind { Bold, EndBold, Italic, EndItalic, TextColor, EndColor, Size, EndSize, Sprite };
    explicit Tag(Kind k) : kind(k) {}
    Kind kind;
    Color color;
    int size = 0;
    std::string sprite;
};

// Returns nothing for a tag it does not know or whose value is bad, and the caller then shows the
// tag as plain text. Names are matched exactly, so case matters.
std::optional<Tag> ParseTag(const std::string& tag) {
    if (tag == "b") return Tag{Tag::Bold};
    if (tag == "/b") return Tag{Tag::EndBold};
    if (tag == "i") return Tag{Tag::Italic};
    if (tag == "/i") return Tag{Tag::EndItalic};
    if (tag.rfind("color=", 0) == 0) {
        Tag t{Tag::TextColor};
        if (!Label::ParseColor(tag.substr(6), t.color)) return std::nullopt;
        return t;
    }
    if (tag == "/color") return Tag{Tag::EndColor};
    if (tag.rfind("size=", 0) == 0) {
        Tag t{Tag::Size};
        t.size = std::atoi(tag.c_str() + 5);
        // atoi gives 0 for text without a leading number, so that is refused along with negative
        // sizes; "20px" reads as 20.
        if (t.size <= 0) return std::nullopt;
        return t;
    }
    if (tag == "/size") return Tag{Tag::EndSize};
    if (tag.rfind("sprite", 0) == 0) {
        // <sprite name="x">, <sprite=x>, or a bare <sprite> for the default one.
        std::string name = tag.substr(6);
        auto q = name.find('"');
        if (q != std::string::npos) {
            auto q2 = name.find('"', q + 1);
            name = name.substr(q + 1, q2 == std::string::npos ? std::string::npos : q2 - q - 1);
        } else if (!name.empty() && name[0] == '=') {
            name = name.substr(1);
        }
        Tag t{Tag::Sprite};
        t.sprite = name.empty() ? "sprite" : name;
        return t;
    }
    return std::nullopt;
}

// Cuts a label's text into pieces, keeping the nesting of its style tags. Every understood tag
// ends the word before it, even one that changes nothing, so the word can wrap there.
class PieceParser {
public:
    // The label's own style counts as one open tag and its size as the bottom of the stack, so
    // text outside tags needs no special case.
    PieceParser(FontStyle style, int fontSize)
        : bold_(style == FontStyle::Bold || style == FontStyle::BoldItalic ? 1 : 0),
          italic_(style == FontStyle::Italic || style == FontStyle::BoldItalic ? 1 : 0),
          sizes_{fontSize} {}

    std::vector<Piece> Parse(const std::string& s, bool richText) {
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (richText && c == '<') {
                size_t close = s.find('>', i);
                // An unclosed or unknown tag falls through with only its '<' taken as text, and
                // scanning goes on inside it, so a valid tag after a stray '<' is still found.
                if (close != std::string::npos) {
                    if (std::optional<Tag> tag = ParseTag(s.substr(i + 1, close - i - 1))) {
                        // The word must be flushed before the style changes, or it would take the
                        // new style.
                        FlushWord();
                        Apply(*tag);
                        i = close;
                        continue;
                    }
                }
            }
            if (c == '\n') {
                FlushWord();
                Piece t;
                t.style = Combine(bold_, italic_);
                t.size = sizes_.back();
                t.hasColor = false;
                t.newline = true;
                pieces_.push_back(t);
            } else if (c == ' ') {
                FlushWord();
                Piece t = Styled(" ");
                t.space = true;
                pieces_.push_back(std::move(t));
            } else {
                word_ += c;
            }
        }
        FlushWord();
        return std::move(pieces_);
    }

private:
    Piece Styled(std::string text) const {
        return Piece{std::move(text),  Combine(bold_, italic_),
                     sizes_.back(),    colors_.empty() ? Color() : colors_.back(),
                     !colors_.empty(), ""};
    }

    void FlushWord() {
        if (word_.empty()) return;
        pieces_.push_back(Styled(word_));
        word_.clear();
    }

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::Bold:
                ++bold_;
                break;
            case Tag::EndBold:
                // Never below 0, so a stray end tag cannot cancel a later start tag. In a bold
                // label it does take away the label's own bold.
                bold_ = std::max(0, bold_ - 1);
                break;
            case Tag::Italic:
                ++italic_;
                break;
            case Tag::EndItalic:
                italic_ = std::max(0, italic_ - 1);
                break;
            case Tag::TextColor:
                colors_.push_back(tag.color);
                break;
            case Tag::EndColor:
                if (!colors_.empty()) colors_.pop_back();
                break;
            case Tag::Size:
                sizes_.push_back(tag.size);
                break;
            case Tag::EndSize:
                if (sizes_.size() > 1) sizes_.pop_back();
                break;
            // A name of one to five digits also sets spriteIndex; the length bound keeps atoi
            // within range.
            case Tag::Sprite:
                // A sprite takes the text's size but never its colour.
                pieces_.push_back(
                    Piece{"", Combine(bold_, italic_), sizes_.back(), Color(), false, tag.sprite});
                // <sprite=N> names sprite N of the label's sprite asset.
                if (tag.sprite.size() < 6 && tag.sprite.find_first_not_of("0123456789") == std::string::npos)
                    pieces_.back().spriteIndex = std::atoi(tag.sprite.c_str());
                break;
        }
    }

    int bold_;
    int italic_;
    // Empty means no colour tag is open: the piece gets hasColor = false and the label's own
    // colour applies.
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    std::string word_;
    std::vector<Piece> pieces_;
};

void MeasurePieces(std::vector<Piece>& pieces) {
    for (auto& t : pieces) {
        if (t.newline) continue;
        t.width = t.sprite.empty() ? Font::Measure(t.text, t.style, t.size) : static_cast<float>(t.size);
    }
}

// Spaces never start or end a line; a word that would pass `limit` starts the next one, unless
// it is the line's first.
std::vector<Line> BreakLines(std::vector<Piece>& pieces, float limit) {
    // Starts with one line, so empty text still has a line's height.
    std::vector<Line> lines(1);
    auto dropTrailingSpaces = [](Line& line) {
        while (!line.pieces.empty() && line.pieces.back()->space) {
            line.width -= line.pieces.back()->width;
            line.pieces.pop_back();
        }
    };
    for (auto& t : pieces) {
        if (t.newline) {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        if (t.space && line.pieces.empty()) continue;
        // With a limit of 100, pieces of 60, 10 (a space) and 40 make 110: the space is dropped,
        // the line ends at 60 and the word of 40 opens the next. A space never triggers a break
        // itself; the 0.01 absorbs rounding.
        if (!t.space && !line.pieces.empty() && line.width + t.width > limit + 0.01f) {
            dropTrailingSpaces(line);
            lines.emplace_back();
        }
        // `line` may dangle once emplace_back has grown the vector, so the last line is fetched
        // again.
        lines.back().pieces.push_back(&t);
        lines.back().width += t.width;
    }
    for (Line& line : lines) dropTrailingSpaces(line);
    return lines;
}

// Each line is as tall as its tallest piece, and never shorter than the label's own style.
void SetLineHeights(std::vector<Line>& lines, FontStyle fontStyle, int fontSize, float lineSpacing) {
    for (Line& line : lines) {
        float h = Font::LineHeight(fontStyle, fontSize);
        for (Piece* t : line.pieces) h = std::max(h, Font::LineHeight(t->style, t->size));
        line.height = h * lineSpacing;
    }
}

// Aligns the lines in `r` and merges neighbouring pieces of one style into runs.
std::vector<TextRun> PlaceRuns(const std::vector<Line>& lines, UIRect r, TextAnchor alignment, float total) {
    std::vector<TextRun> runs;
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, so column 2, row 1.
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;
    // y runs up and the lines go down from `top`. For r.y = 0, height 100 and total 40, top is 100
    // for upper, 70 for middle and 40 for lower.
    float top = row == 0 ? r.y + r.height : (row == 1 ? r.y + r.height * 0.5f + total * 0.5f : r.y + total);
    float y = top;
    for (const Line& line : lines) {
        float lw = line.width;
        float x = column == 0 ? r.x : (column == 1 ? r.x + (r.width - lw) * 0.5f : r.x + r.width - lw);
        for (Piece* t : line.pieces) {
            // Sprites never merge. The y test keeps lines apart, and the colour matters only when
            // a tag set it.
            bool merge = !runs.empty() && t->sprite.empty() && runs.back().sprite.empty() &&
                         runs.back().style == t->style && runs.back().size == t->size &&
                         runs.back().hasColor == t->hasColor &&
                         (!t->hasColor || runs.back().color == t->color) && runs.back().y == y &&
                         std::abs(runs.back().x + runs.back().width - x) < 0.01f;
            if (merge) {
                runs.back().text += t->text;
                // Measured again as a whole, since the joined text need not be as wide as its
                // parts added. x still advances by piece widths, so if the two drift 0.01 or more
                // apart the next piece starts its own run.
                runs.back().width = Font::Measure(runs.back().text, t->style, t->size);
            } else {
                TextRun run;
                run.text = t->text;
                run.style = t->style;
                run.size = t->size;
                run.color = t->color;
                run.hasColor = t->hasColor;
                run.sprite = t->sprite;
                run.spriteIndex = t->spriteIndex;
                run.x = x;
                run.y = y;
                run.width = t->width;
                run.height = line.height;
                runs.push_back(std::move(run));
            }
            x += t->width;
        }
        y -= line.height;
    }
    return runs;
}

}  // namespace

bool Label::ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && (text.front() == '"' || text.front() == '\''))
        text = text.substr(1, text.size() - 2);
    static const std::map<std::string, Color, std::less<>> names = {
        {"white", Color::White()}, {"black", Color::Black()},         {"red", Color::Red()},
        {"green", Color::Green()}, {"blue", Color::Blue()},           {"grey", Color::Grey()},
        {"gray", Color::Grey()},   {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}},
    };
    if (auto it = names.find(text); it != names.end()) {
        out = it->second;
        return true;
    }
    // A '#' with six digits, or eight with alpha; without alpha, ch[3] stays 1. In #FF8000 the 80
    // gives (8 * 16 + 0) / 255, about 0.5.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

void Label::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
}

const std::vector<TextRun>& Label::Runs() const {
    Layout();
    return runs_;
}

float Label::PreferredWidth() const {
    Layout();
    return prefW_;
}

float Label::PreferredHeight() const {
    Layout();
    return prefH_;
}

void Label::Layout() const {
    UIRect r = rectTransform() ? rectTransform()->rect() : UIRect{};
    // Compared as values: a frame whose labels did not change formats and allocates nothing.
    const LayoutKey key{r.width, r.height, fontSize, fontStyle, alignment, wrap, richText, lineSpacing};
    if (laidOut_ && key == laidOutKey_ && text_ == laidOutText_) return;
    laidOut_ = true;
    laidOutKey_ = key;
    laidOutText_ = text_;
    // Moves only here, so LayoutVersion() reflects recent changes only after Runs or a preferred
    // size was asked for.
    ++layoutVersion_;

    std::vector<Piece> pieces = PieceParser(fontStyle, fontSize).Parse(text_, richText);
    MeasurePieces(pieces);
    // Without wrapping, or with no width to wrap in, the limit is too large to matter, so only
    // newlines break lines.
    std::vector<Line> lines = BreakLines(pieces, wrap && r.width > 0 ? r.width : 1e30f);
    SetLineHeights(lines, fontStyle, fontSize, lineSpacing);
    float total = 0, widest = 0;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    prefW_ = widest;
    prefH_ = total;
    runs_ = PlaceRuns(lines, r, alignment, total);
}

}  // namespace Engine
