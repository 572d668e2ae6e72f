// Conversions between the core's UTF-16 texts and QString.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "view/element_model.h"

namespace pelko {

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16String(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                        static_cast<std::size_t>(text.size()));
}

// System roles follow the desktop's palette.
QColor ToQColor(const Color& color);

inline constexpr double kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) {
  return qRound(twips / kTwipsPerPixel);
}

}  // namespace pelko
