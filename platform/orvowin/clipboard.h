// The clipboard of liborvowin for the 8-bit texts of the procedural libraries. Texts are
// converted at the boundary: fromDosText when put on the clipboard, toDosText when taken (a
// character the 8-bit text cannot carry becomes "?" or its look-alike). Needs a QGuiApplication
// (QApplication); without one both calls do nothing and report failure.
#pragma once

// Puts text on the clipboard: its first length bytes, or all of it up to the terminator when
// length is negative. Returns 1 on success, 0 without application or for a null text.
int KVTSetClipboardText(const char *text, int length = -1);

// Copies the clipboard's text into buffer: at most size - 1 bytes and a terminator (a longer
// text is cut there). Returns the number of bytes stored; 0 when the clipboard holds no text,
// without application, or for a null buffer or size < 1.
int KVTGetClipboardText(char *buffer, int size);
