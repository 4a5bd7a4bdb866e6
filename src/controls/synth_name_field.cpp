// SynthNames: the characters a synthesizer name can hold and the validator of the name fields.
#include "controls/synth_name_field.h"

#include <QLineEdit>

namespace SynthNames {

bool Shows(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

std::string Printable(const QString& text)
{
    std::string out;
    for (QChar c : text)
        if (Shows(c)) out += static_cast<char>(c.unicode());
    return out;
}

QValidator::State Validator::validate(QString& input, int& pos) const
{
    QString kept;
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (!Shows(input[i])) continue;
        kept += input[i];
        if (i < pos) ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

void Validator::fixup(QString& input) const
{
    input = QString::fromLatin1(Printable(input));
}

void TakeOnlyPrintable(QLineEdit* field)
{
    field->setValidator(new Validator(field));
}

}  // namespace SynthNames
