#pragma once
#include "platform/paint_target.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QFont;
class QWidget;

namespace tolmar {

// The colour dialog's answer. A cancel gives back the colour it started from.
struct ColourAnswer {
    bool cancelled = false;
    std::uint32_t colour = 0;   // &HBBGGRR
};

// Shows the colour dialog starting from `initial` (&HBBGGRR; the low 24 bits count),
// without a nested event loop; `done` runs once with the answer.
void askColour(QWidget* parent, std::uint32_t initial, std::function<void(const ColourAnswer&)> done);

struct FontChoice {
    PaintFont font;             // name, size, bold, italic, underline, strike-through
    std::uint32_t colour = 0;   // &HBBGGRR
    bool operator==(const FontChoice& o) const
    {
        return font.name == o.font.name && font.size == o.font.size && font.bold == o.font.bold
               && font.italic == o.font.italic && font.underline == o.font.underline
               && font.strikeOut == o.font.strikeOut && colour == o.colour;
    }
};

// The font dialog's answer. A cancel gives back what it started from.
struct FontAnswer {
    bool cancelled = false;
    FontChoice choice;
};

enum class FontDialogKind { Font, FontAndColour };

// A font's name, size (a pixel-sized font: 8.25), bold, italic, underline and strike-through.
PaintFont paintFontOf(const QFont& font);
// The font with the chosen name, bold and italic, and the chosen size when it is above 0.
void takeFontChoice(QFont& font, const PaintFont& chosen);

// Shows the font dialog (with a colour list for FontAndColour) starting from `initial`,
// shown in the family that really draws it; `done` runs once with the answer, in which
// what the user left as shown (family, size, bold, italic) is as `initial` had it. Enter
// in the colour list answers like Ok. Sizes are kept within what fonts accept.
void askFont(QWidget* parent, const FontChoice& initial, FontDialogKind kind,
             std::function<void(const FontAnswer&)> done);

// Answers colour and font dialogs from a script while it exists: each dialog takes the
// next answer of its kind; with none left it is cancelled.
class ChooseScript {
public:
    ChooseScript();
    ~ChooseScript();
    ChooseScript(const ChooseScript&) = delete;
    ChooseScript& operator=(const ChooseScript&) = delete;

    void answerColour(std::uint32_t bgr) { colours.push_back(bgr); }
    void cancelColour() { colours.push_back(std::nullopt); }
    void answerFont(const FontChoice& choice) { fonts.push_back(choice); }
    void cancelFont() { fonts.push_back(std::nullopt); }

    std::deque<std::optional<std::uint32_t>> colours;
    std::deque<std::optional<FontChoice>> fonts;
    std::vector<std::uint32_t> colourRequests;   // the colour each dialog started from
    std::vector<FontChoice> fontRequests;
    std::vector<FontDialogKind> fontKinds;

private:
    ChooseScript* previous_;
};

} // namespace tolmar
