// The fastener messages and option texts of the joint dialog and the calculation start as Qt
// strings broken into lines of a given width: words split at every blank (empty words kept), a
// word joined to the line while the line's length plus the word's is below the width, every line
// ended by "\n". A word of width characters or more stands alone and is never cut; a "\n" inside
// a text is part of its word.
#pragma once

#include <QString>

// The text wrapped to width.
QString wrapText(const QString &text, int width);
// fastenerMessage's text of the code; wrapped when width is above 1, else unchanged.
QString fastenerMessageString(int code, int width);
// fastenerNotice's text of the code, wrapped.
QString fastenerNoticeString(int code, int width);
// A Latin-1 option text (the species captions), wrapped to 50.
QString wrappedOptionText(const char *latin1);
