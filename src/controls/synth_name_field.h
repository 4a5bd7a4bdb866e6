// Name fields that take only what the synthesizer can show: printable 7-bit characters.
#pragma once
#include <QString>
#include <QValidator>
#include <string>

class QLineEdit;

namespace SynthNames {

// True for a character the synthesizer shows in a name: blank to tilde.
bool Shows(QChar c);
// The text without the characters the synthesizer cannot show, as the bytes of a name.
std::string Printable(const QString& text);

// Drops every character the synthesizer cannot show from what is typed or pasted, keeping the
// cursor behind what it stood behind; the rest of the text stays as it was.
class Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

// Gives field a Validator of its own.
void TakeOnlyPrintable(QLineEdit* field);

}  // namespace SynthNames
