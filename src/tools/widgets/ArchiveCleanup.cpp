// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveCleanup.h"

#include "tools/ArchiveKeepRule.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds two rows of controls: one asks for older copies to be deleted, the other edits a stored
// rule. The first row only emits deleteOlderRequested, and the receiver reads keptDays() and
// allPapers() for the details. The second writes to the settings at each change, while
// showKeepRule brings the stored rule back into the controls without writing.
constexpr int DefaultDays = 30;
// A hundred years of days.
constexpr int MostDays = 36500;

QSpinBox *makeDays(QWidget *parent, const char *name, const QString &spoken)
{
    auto *days = new QSpinBox(parent);
    days->setObjectName(QString::fromLatin1(name));
    days->setAccessibleName(spoken);
    // Its text field speaks the same.
    if (auto *field = days->findChild<QLineEdit *>())
        field->setAccessibleName(spoken);
    // At least one day is kept, so neither row can ask for an empty span.
    days->setRange(1, MostDays);
    days->setValue(DefaultDays);
    return days;
}

QLabel *makeLabel(QWidget *parent, const QString &text, QWidget *buddy = nullptr)
{
    auto *label = new QLabel(text, parent);
    // The buddy takes the focus when the label's & letter is pressed, so it has to exist before
    // its label. Without one the label is plain text.
    label->setBuddy(buddy);
    return label;
}

} // namespace

ArchiveCleanup::ArchiveCleanup(UserSettings &settings, QWidget *parent)
    : QWidget(parent)
    , settings_(settings)
{
    setObjectName(QStringLiteral("ArchiveCleanup"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildOlderRow());
    layout->addWidget(buildKeepRow());
    // Comes last because it fills controls that buildKeepRow makes.
    showKeepRule();
}

QWidget *ArchiveCleanup::buildOlderRow()
{
    auto *row = new QWidget(this);
    // Made in the order they stand, which Tab follows.
    DeleteOlderButton = new QPushButton(QStringLiteral("Äl&tere Kopien löschen..."), row);
    DeleteOlderButton->setObjectName(QStringLiteral("DeleteOlderButton"));
    DeleteOlderButton->setAutoDefault(false);
    OlderDays = makeDays(row, "OlderDays", QStringLiteral("Ältere Kopien löschen: es bleiben die letzten Tage"));
    ChosenPapers = new QRadioButton(QStringLiteral("der &gewählten Zeitungen"), row);
    ChosenPapers->setObjectName(QStringLiteral("ChosenPapers"));
    // Both radio buttons have row as their parent, which makes them exclude each other without a
    // button group.
    ChosenPapers->setChecked(true);
    AllPapers = new QRadioButton(QStringLiteral("aller Zeit&ungen"), row);
    AllPapers->setObjectName(QStringLiteral("AllPapers"));
    connect(DeleteOlderButton, &QPushButton::clicked, this, &ArchiveCleanup::deleteOlderRequested);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DeleteOlderButton);
    layout->addWidget(makeLabel(row, QStringLiteral("es &bleiben die letzten"), OlderDays));
    layout->addWidget(OlderDays);
    layout->addWidget(makeLabel(row, QStringLiteral("Tage")));
    layout->addWidget(ChosenPapers);
    layout->addWidget(AllPapers);
    layout->addStretch(1);
    return row;
}

QWidget *ArchiveCleanup::buildKeepRow()
{
    auto *row = new QWidget(this);
    KeepRule = new QCheckBox(QStringLiteral("&nur die letzten"), row);
    KeepRule->setObjectName(QStringLiteral("KeepRule"));
    KeepDays = makeDays(row, "KeepDays", QStringLiteral("Tage, die die Regel behält"));
    connect(KeepRule, &QCheckBox::toggled, this, &ArchiveCleanup::storeKeepRule);
    connect(KeepDays, &QSpinBox::valueChanged, this, [this] {
        nameKeepRule();
        // While the rule is off, a new number changes only the spoken name; it is stored once the
        // box is ticked.
        if (KeepRule->isChecked())
            storeKeepRule();
    });

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(KeepRule);
    layout->addWidget(KeepDays);
    layout->addWidget(makeLabel(row,
        QStringLiteral("Tage behalten (nach jedem Speichern der Titelseiten, für "
                       "die gespeicherten Zeitungen)")));
    layout->addStretch(1);
    return row;
}

void ArchiveCleanup::showKeepRule()
{
    // The leading :: picks the free function that reads the settings; the member of the same name
    // returns the days of the other row.
    const std::optional<int> days = ::keptDays(settings_);
    // Showing the rule must not store it. With 7 stored and 30 in the box, setChecked would
    // otherwise send 30 to the settings before setValue brings the 7.
    const QSignalBlocker quietRule(KeepRule);
    const QSignalBlocker quietDays(KeepDays);
    KeepRule->setChecked(days.has_value());
    // Without a stored rule the number stays as it stands, ready for the box to be ticked.
    KeepDays->setValue(days.value_or(KeepDays->value()));
    // Needed here because the blocked valueChanged does not update the name.
    nameKeepRule();
}

void ArchiveCleanup::storeKeepRule()
{
    // An unticked box stores the absence of a rule, not a number.
    setKeptDays(settings_, KeepRule->isChecked() ? std::optional<int>(KeepDays->value()) : std::nullopt);
}

// The check box speaks the whole rule, with its number.
void ArchiveCleanup::nameKeepRule()
{
    KeepRule->setAccessibleName(QStringLiteral("nur die letzten %1 Tage behalten").arg(KeepDays->value()));
}

int ArchiveCleanup::keptDays() const
{
    // The days of the deleting row, not those of the rule in KeepDays.
    return OlderDays->value();
}

bool ArchiveCleanup::allPapers() const
{
    return AllPapers->isChecked();
}
