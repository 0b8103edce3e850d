#pragma once

#include <QString>

class QTextCodec;

// Picks how a text is handed to the SHX renderer, from the font names and
// the script of the text. Returns the code (0-7) and sets codec: 6 means
// the text goes through mapVietnameseToShx and is drawn from its Latin-1
// bytes, 7 means ShxTextRenderer::drawUnicode, any other code means the text
// is encoded with codec and drawn with ShxTextRenderer::drawBytes.
int chooseShxCodec(const QString &text, QTextCodec *&codec, const QString &normalFontName,
                   const QString &bigFontName);

// Vietnamese SHX fonts place the Vietnamese letters at codes 32-255; each
// mapped letter becomes the Latin-1 character of its code.
QString mapVietnameseToShx(const QString &text);
