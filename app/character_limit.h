// A text box limit that counts characters as a person does, not UTF-16 units.
#pragma once

#include <QValidator>

namespace pelko {

// Qt's own length limit counts UTF-16 units, so a character outside the Basic Multilingual
// Plane would take two places of the box's twenty.
class CharacterLimitValidator : public QValidator {
 public:
  CharacterLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

  State validate(QString& input, int&) const override {
    return input.toUcs4().size() <= limit_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
};

}  // namespace pelko
