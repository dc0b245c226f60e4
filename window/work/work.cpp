// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/work.h"

#include "core/utf8_text.h"
#include "format/parts_list_file.h"
#include "pondrix_config.h"
#include "window/base/message_box.h"

#include <QFileInfo>

namespace pondrix {

// The session must stay declared before the density entry and the own materials in the class,
// since both are built from it here and members are built in the order of their declaration.
TWork::TWork(QWidget& window)
    : keeper_([](const std::string& message) { ShowError(message); }),
      densityEntry_(session_.View().density),
      ownMaterials_(session_, window)
{}

void TWork::SetDecimalSeparator(std::string decimalSeparator)
{
    session_.SetDecimalSeparator(std::move(decimalSeparator));
}

namespace {

// The placeholder of the currency symbol in the locale's pattern.
constexpr char16_t CURRENCY_SIGN = u'\u00a4';

}  // namespace

void TWork::ReadLocale(const QLocale& locale)
{
    SetDecimalSeparator(locale.decimalPoint().toStdString());
    session_.SetCurrency(locale.currencySymbol().toStdString());
    // Formatting 1 without decimals gives a pattern with one digit and one placeholder, such as "1
    // ¤", in which MoneyText finds both places.
    moneyPattern_ = locale.toCurrencyString(1.0, QString(QChar(CURRENCY_SIGN)), 0);
}

QString TWork::MoneyText(std::string_view amount, std::string_view currency) const
{
    const QString shown = QString::fromUtf8(amount.data(), qsizetype(amount.size()));
    if (shown.isEmpty() || currency.empty())
        return shown;
    const QString symbol = QString::fromUtf8(ReadableText(currency));
    const qsizetype sign = moneyPattern_.indexOf(QChar(CURRENCY_SIGN));
    const qsizetype one = moneyPattern_.indexOf(QLatin1Char('1'));
    // A locale that writes its own digits has no "1" in the pattern; the amount then goes first,
    // with a space before the symbol.
    if (sign < 0 || one < 0)
        return shown + QLatin1Char(' ') + symbol;
    QString text = moneyPattern_;
    // The later one first, so that the earlier one's place holds.
    if (sign > one)
        text.replace(sign, 1, symbol).replace(one, 1, shown);
    else
        text.replace(one, 1, shown).replace(sign, 1, symbol);
    return text;
}

// Each step method passes its view through here. The steps reach the keeper before the signals go
// out, so what a slot does on Stepped finds the step already kept.
const SessionView& TWork::Kept(const SessionView& view)
{
    keeper_.Keep(session_.Steps(), session_.DecimalSeparator());
    keeper_.NamePart(view.part);
    emit Stepped(view);
    TellTitle();
    return view;
}

QString TWork::Title() const
{
    const std::string& part = session_.View().part;
    const QString name = !part.empty() ? QString::fromUtf8(ReadableText(part)) : QFileInfo(fileName_).fileName();
    return name.isEmpty() ? QStringLiteral(PONDRIX_CAPTION) : name + QStringLiteral(" — " PONDRIX_CAPTION);
}

void TWork::TellTitle()
{
    QString title = Title();
    if (title == title_)
        return;
    // Stored before the signal, so that a call made from within a slot compares with the new title
    // and does not tell it twice.
    title_ = std::move(title);
    emit TitleChanged(title_);
}

const SessionView& TWork::ChooseMaterial(std::string_view materialText)
{
    return Kept(session_.ChooseMaterial(materialText));
}

const SessionView& TWork::AddSolid(ShapeSide side, std::string_view densityText, const SolidTexts& solid)
{
    return Kept(session_.AddSolid(side, densityText, solid));
}

const SessionView& TWork::AddModel(std::string_view densityText, const ModelTexts& model,
                                   const model::TModelMeasure& measure)
{
    // Stored before the step is taken, so that slots of Stepped and ModelAdded find the measure in
    // Models. Adding the same file again replaces its measure, while Undo and Reset leave it in
    // place.
    models_[model.file] = measure;
    const SessionView& view = Kept(session_.AddModel(densityText, model));
    emit ModelAdded(view);
    return view;
}

const SessionView& TWork::Undo() { return Kept(session_.Undo()); }

// Nothing is kept or signalled here, and the session is reset, so this belongs before the first
// step and before the window reads its texts.
void TWork::StartIn(Units units)
{
    session_.Reset(units);
    densityEntry_ = session_.View().density;
}

void TWork::SwitchUnits(Units units)
{
    if (units == session_.View().units)
        return;
    const SessionView& view = Kept(session_.SwitchUnits(units));
    // The entry must follow the converted density before UnitsSwitched goes out; the text in the
    // old units would otherwise count as a density still to be kept by PendingSteps.
    densityEntry_ = view.density;
    emit UnitsSwitched(view);
}

const SessionView& TWork::SetPieces(int pieces) { return Kept(session_.SetPieces(pieces)); }

const SessionView& TWork::SetPrice(std::string_view priceText)
{
    return Kept(session_.SetPrice(priceText, session_.Currency()));
}

const SessionView& TWork::SetPart(std::string_view part) { return Kept(session_.SetPart(part)); }

const SessionView& TWork::SetNote(std::string_view note) { return Kept(session_.SetNote(note)); }

std::optional<std::string> TWork::Correct(const ListCorrection& correction)
{
    // A refused correction leaves the recovery file, the density entry and the window as they
    // were; only the reason goes back.
    std::optional<std::string> refused = corrections_.Correct(session_, correction);
    if (!refused)
        Corrected();
    return refused;
}

bool TWork::TakeBackCorrection()
{
    if (!corrections_.TakeBack(session_))
        return false;
    Corrected();
    return true;
}

void TWork::Corrected()
{
    keeper_.KeepCorrected(session_.Steps(), session_.DecimalSeparator());
    // A density typed but not yet added gives way to the list's own, and does so before Changed,
    // whose slots may read the entry.
    densityEntry_ = session_.View().density;
    emit Changed(session_.View());
    TellTitle();
}

void TWork::Reset()
{
    keeper_.EndList();
    // The corrections belong to the list that ends here; left in place, one could be taken back on
    // the new, empty list.
    corrections_.Clear();
    session_.Reset();
    fileName_.clear();
    emit Changed(session_.View());
    TellTitle();
}

QString TWork::Open(Session&& session, std::string_view written, const QString& path)
{
    // The currency is set aside because the move replaces the whole session, and later prices must
    // still be in the currency set for this window.
    std::string currency = session_.Currency();
    session_ = std::move(session);
    session_.SetCurrency(std::move(currency));
    corrections_.Clear();
    keeper_.KeepWritten(session_.Steps().size(), session_.DecimalSeparator(), written,
                        format::ColumnsFor(session_.Steps()));
    keeper_.NamePart(session_.View().part);
    const TOpenedList opened = keeper_.Opened(path);
    // The keeper answers with two names: the one that stands for the work's file from now on, and
    // the one the outcome shows. The path given is not itself taken for either.
    fileName_ = opened.fileName;
    emit Changed(session_.View());
    TellTitle();
    return opened.shownName;
}

void TWork::Saved(const QString& path)
{
    // Set before the title is told, since Title falls back on the file's name. Where the part has
    // a name, saving leaves the title as it was.
    fileName_ = path;
    keeper_.Saved(path);
    TellTitle();
}

}  // namespace pondrix
