#pragma once
#include "platform/choose_dialogs.h"
#include "platform/file_dialog.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tolmar {

// The program's own dialogs, application-modal over `parent` and without a nested event
// loop: each runs `chosen` once, with nothing for Cancel. The desktop reporter shows them.

// An open or save dialog in the current folder, with the request's filter and title; a
// save dialog proposes `proposed`. The dialog tells files apart by their names alone and
// never reads one, so folders holding pipes, devices or /proc entries cannot block it.
void showFileDialog(FilePurpose purpose, QWidget* parent, const OpenFileRequest& request, const QString& proposed,
                    std::function<void(const QString&)> chosen);

// The colour dialog starting from `initial` (&HBBGGRR).
void showColourDialog(QWidget* parent, std::uint32_t initial, std::function<void(std::optional<std::uint32_t>)> chosen);

// The font dialog (with a colour list for FontAndColour) starting from `start`, shown in
// the family that really draws it; what the user left as shown (family, size, bold,
// italic) comes back as `start` had it. Enter in the colour list answers like Ok.
void showFontDialog(QWidget* parent, const FontChoice& start, FontDialogKind kind,
                    std::function<void(std::optional<FontChoice>)> chosen);

} // namespace tolmar
