#include "engine/ui/Label.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

struct Piece {
    std::string text;
    FontStyle style;
    int size;
    Color color;
    bool hasColor;
    std::string sprite;
    int spriteIndex = -1;
    bool space = false;
    bool newline = false;
    float width = 0;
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
    std::string key = text_;
    key += '\x1f' + std::to_string(r.width) + ',' + std::to_string(r.height) + ',' +
           std::to_string(fontSize) + ',' + std::to_string(static_cast<int>(fontStyle)) + ',' +
           std::to_string(static_cast<int>(alignment)) + ',' + std::to_string(wrap) + ',' +
           std::to_string(richText) + ',' + std::to_string(lineSpacing);
    if (key == cacheKey_) return;
    cacheKey_ = std::move(key);
    ++layoutVersion_;
    runs_.clear();

    // 1. Tokens: words, spaces, line breaks and sprites, each with its style.
    std::vector<Piece> tokens;
    int bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic ? 1 : 0;
    int italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic ? 1 : 0;
    std::vector<Color> colors;
    std::vector<int> sizes{fontSize};
    std::string word;
    auto flushWord = [&] {
        if (word.empty()) return;
        Piece t{word,
                Combine(bold, italic),
                sizes.back(),
                colors.empty() ? Color() : colors.back(),
                !colors.empty(),
                ""};
        tokens.push_back(std::move(t));
        word.clear();
    };
    const std::string& s = text_;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (richText && c == '<') {
            size_t close = s.find('>', i);
            if (close != std::string::npos) {
                std::string tag = s.substr(i + 1, close - i - 1);
                // The word so far keeps the style it was written in.
                std::string pending = word;
                flushWord();
                bool handled = true;
                if (tag == "b")
                    ++bold;
                else if (tag == "/b")
                    bold = std::max(0, bold - 1);
                else if (tag == "i")
                    ++italic;
                else if (tag == "/i")
                    italic = std::max(0, italic - 1);
                else if (tag.rfind("color=", 0) == 0) {
                    Color col;
                    if (ParseColor(tag.substr(6), col))
                        colors.push_back(col);
                    else
                        handled = false;
                } else if (tag == "/color") {
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    int v = std::atoi(tag.c_str() + 5);
                    if (v > 0)
                        sizes.push_back(v);
                    else
                        handled = false;
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag.rfind("sprite", 0) == 0) {
                    std::string name = tag.substr(6);
                    auto q = name.find('"');
                    if (q != std::string::npos) {
                        auto q2 = name.find('"', q + 1);
                        name = name.substr(q + 1, q2 == std::string::npos ? std::string::npos : q2 - q - 1);
                    } else if (!name.empty() && name[0] == '=') {
                        name = name.substr(1);
                    }
                    flushWord();
                    Piece t{"",    Combine(bold, italic),         sizes.back(), Color(),
                            false, name.empty() ? "sprite" : name};
                    if (!name.empty() && name.size() < 6 &&
                        name.find_first_not_of("0123456789") == std::string::npos)
                        t.spriteIndex = std::atoi(name.c_str());
                    tokens.push_back(std::move(t));
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close;
                    continue;
                }
                word = pending;
                if (!tokens.empty() && tokens.back().text == pending && !pending.empty()) tokens.pop_back();
            }
        }
        if (c == '\n') {
            flushWord();
            Piece t;
            t.style = Combine(bold, italic);
            t.size = sizes.back();
            t.hasColor = false;
            t.newline = true;
            tokens.push_back(t);
        } else if (c == ' ') {
            flushWord();
            Piece t{" ",
                    Combine(bold, italic),
                    sizes.back(),
                    colors.empty() ? Color() : colors.back(),
                    !colors.empty(),
                    ""};
            t.space = true;
            tokens.push_back(std::move(t));
        } else {
            word += c;
        }
    }
    flushWord();
    for (auto& t : tokens) {
        if (t.newline) continue;
        t.width = t.sprite.empty() ? Font::Measure(t.text, t.style, t.size) : static_cast<float>(t.size);
    }

    // 2. Lines.
    const float limit = wrap && r.width > 0 ? r.width : 1e30f;
    std::vector<std::vector<Piece*>> lines(1);
    std::vector<float> widths(1, 0);
    for (auto& t : tokens) {
        if (t.newline) {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        auto& line = lines.back();
        if (t.space && line.empty()) continue;
        if (!t.space && !line.empty() && widths.back() + t.width > limit + 0.01f) {
            while (!line.empty() && line.back()->space) {
                widths.back() -= line.back()->width;
                line.pop_back();
            }
            lines.emplace_back();
            widths.push_back(0);
        }
        lines.back().push_back(&t);
        widths.back() += t.width;
    }
    for (size_t li = 0; li < lines.size(); ++li) {
        while (!lines[li].empty() && lines[li].back()->space) {
            widths[li] -= lines[li].back()->width;
            lines[li].pop_back();
        }
    }

    // 3. Place: line heights, alignment, then merge neighbours of one style into runs.
    std::vector<float> heights;
    float total = 0, widest = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        float h = Font::LineHeight(fontStyle, fontSize);
        for (Piece* t : lines[li]) h = std::max(h, Font::LineHeight(t->style, t->size));
        h *= lineSpacing;
        heights.push_back(h);
        total += h;
        widest = std::max(widest, widths[li]);
    }
    prefW_ = widest;
    prefH_ = total;
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;
    float top = row == 0 ? r.y + r.height : (row == 1 ? r.y + r.height * 0.5f + total * 0.5f : r.y + total);
    float y = top;
    for (size_t li = 0; li < lines.size(); ++li) {
        float lw = widths[li];
        float x = column == 0 ? r.x : (column == 1 ? r.x + (r.width - lw) * 0.5f : r.x + r.width - lw);
        for (Piece* t : lines[li]) {
            bool merge = !runs_.empty() && t->sprite.empty() && runs_.back().sprite.empty() &&
                         runs_.back().style == t->style && runs_.back().size == t->size &&
                         runs_.back().hasColor == t->hasColor &&
                         (!t->hasColor || runs_.back().color == t->color) && runs_.back().y == y &&
                         std::abs(runs_.back().x + runs_.back().width - x) < 0.01f;
            if (merge) {
                runs_.back().text += t->text;
                runs_.back().width = Font::Measure(runs_.back().text, t->style, t->size);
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
                run.height = heights[li];
                runs_.push_back(std::move(run));
            }
            x += t->width;
        }
        y -= heights[li];
    }
}

}  // namespace Engine
