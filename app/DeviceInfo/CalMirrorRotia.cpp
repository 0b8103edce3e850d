/*
 * Asks for a theoretical and a measured length and keeps their quotient for the caller. Accepting
 * checks both fields, stores the ratio and emits signalClose() but leaves the window open;
 * rejecting closes it without that signal. The buttons reach their slots through object names, so
 * those names are part of the wiring.
 */
#include "CalMirrorRotia.h"

#include "NumberField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QPushButton *dialogButton(const QString &objectName, const QString &text, const QString &colour)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setMinimumHeight(40);
    // Without a focus policy a click leaves the cursor in the field being edited, so the accept
    // slot has to commit the pending text itself.
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setPointSize(15);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton{color:#ffffff;background:%1;border:none;border-radius:4px;}"
                                         "QPushButton:pressed{background:rgb(115,115,115);}")
                              .arg(colour));
    return button;
}

} // namespace

CalMirrorRotia::CalMirrorRotia(QString theory, QWidget *parent)
    : QWidget(parent)
{
    // The form comes first because connectSlotsByName() can only match children that already exist
    // with their object names.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);

    for (NumberField *edit : {m_theory, m_actual})
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Shown as given, in the program's language; no ratio yet.
    bool ok = false;
    const double given = theory.trimmed().toDouble(&ok);
    if (ok && std::isfinite(given))
        m_theory->setValue(given);
}

void CalMirrorRotia::buildForm()
{
    setObjectName(QStringLiteral("CalMirrorRotia"));
    setWindowTitle(QStringLiteral("Form"));
    resize(397, 202);
    setStyleSheet(QStringLiteral("#widget_center{background:#ffffff;border-radius:10px;}"
                                 "QLineEdit{border:1px solid #c8c8c8;border-radius:3px;padding-left:6px;}"));
    auto *outer = new QVBoxLayout(this);
    auto *center = new QWidget(this);
    center->setObjectName(QStringLiteral("widget_center"));
    center->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(center);

    auto *layout = new QVBoxLayout(center);
    auto *grid = new QGridLayout;
    auto *theoryLabel = new QLabel(tr("理论值"));
    theoryLabel->setObjectName(QStringLiteral("label"));
    auto *actualLabel = new QLabel(tr("实际值"));
    actualLabel->setObjectName(QStringLiteral("label_2"));
    // Lengths as measured: above 0, any digits the ruler gives.
    m_theory = new NumberField(NumberRule::aboveLow(tr("理论值"), QStringLiteral("mm"), 0, 1e6, -1));
    m_theory->setObjectName(QStringLiteral("line_theory"));
    m_actual = new NumberField(NumberRule::aboveLow(tr("实际值"), QStringLiteral("mm"), 0, 1e6, -1));
    m_actual->setObjectName(QStringLiteral("line_actual"));
    for (NumberField *edit : {m_theory, m_actual}) {
        edit->setMinimumHeight(30);
        edit->setMaximumWidth(100);
    }
    grid->addWidget(theoryLabel, 0, 1, Qt::AlignRight);
    grid->addWidget(m_theory, 0, 2);
    grid->addWidget(actualLabel, 1, 1, Qt::AlignRight);
    grid->addWidget(m_actual, 1, 2);
    // The empty outer columns share the spare width, which keeps captions and fields centred.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(dialogButton(QStringLiteral("pushButton_reject"), tr("取消"), QStringLiteral("rgb(225,99,87)")));
    buttons->addWidget(dialogButton(QStringLiteral("pushButton_accept"), tr("确定"), QStringLiteral("rgb(56,181,74)")));
    layout->addLayout(buttons);
}

void CalMirrorRotia::setTitle(QString title)
{
    setWindowTitle(title);
}

// Both lengths have to pass their rule, which is above 0, before the division, so the divisor is
// never zero. On a refusal the former ratio stays and no signal is emitted.
void CalMirrorRotia::on_pushButton_accept_clicked()
{
    // Closing is the receiver's: it reads the ratio first.
    if (!NumberField::commitPending(this) || !m_theory->checkHeld() || !m_actual->checkHeld())
        return;
    // Stored before the signal, since a directly connected receiver calls getRatio() during the
    // emit. A theoretical 80 and a measured 100 give 0.8.
    m_ratio = m_theory->value() / m_actual->value();
    emit signalClose();
}

void CalMirrorRotia::on_pushButton_reject_clicked()
{
    // The ratio is left alone, so it is still 1.0 unless an earlier accept changed it.
    close();
}
