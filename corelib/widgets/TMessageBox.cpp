/*
 * Builds a frameless dialog with a message and a row of standard buttons, and turns a click into
 * the dialog's result. Both constructors go through build(), which creates the widgets, captions
 * the buttons through translateButtons() and connects the button box to onButtonClicked(). A click
 * stores the button and closes the dialog with its standard-button value, while timeOut() closes
 * it through reject(). A later language change runs translateButtons() again on the same buttons.
 */
#include "TMessageBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const char *const GreenStyle = "background-color: rgb(27, 204, 135); color: white; border-radius: 10px;";
const char *const RedStyle = "background-color: rgb(245, 84, 72); color: white; border-radius: 10px;";
}

TMessageBox::TMessageBox(QWidget *parent) : QDialog(parent)
{
    build(tr("Tip"), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

TMessageBox::TMessageBox(QWidget *parent, const QString &title, const QString &text,
                         QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton)
    : QDialog(parent)
{
    build(title, text, buttons, defaultButton);
}

void TMessageBox::build(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons,
                        QDialogButtonBox::StandardButton defaultButton)
{
    m_defaultButton = defaultButton;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFont(QFont(QStringLiteral("微软雅黑"), 20));
    // The style sheet below selects by this name, so the two must change together. Without the
    // selector, the background and rounded corners would cascade to the child widgets.
    setObjectName(QStringLiteral("MessageBox"));
    setStyleSheet(QStringLiteral("#MessageBox { background-color: rgb(239, 239, 239); border-radius: 10px; }"));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        resize(area.width() / 2, 50);
        // Centring reads width(), so the resize has to come first. On a 1920 x 1080 screen at the
        // origin the box is 960 wide and lands at x = 480, y = 864.
        move(area.x() + (area.width() - width()) / 2, area.y() + int(area.height() * 0.8));
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new QWidget(this);
    m_titleBar->setMaximumHeight(200);
    m_titleBar->setStyleSheet(QStringLiteral(
        "background-color: #20a895; border-top-left-radius: 10px; border-top-right-radius: 10px;"));
    auto *titleLayout = new QVBoxLayout(m_titleBar);
    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: white;"));
    titleLayout->addWidget(m_titleLabel);
    layout->addWidget(m_titleBar);
    if (!title.isEmpty()) {
        m_titleLabel->setText(title);
        m_titleBar->show();
    }
    // The box reads as a toast: the title stays out of sight.
    m_titleBar->hide();

    m_content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setSpacing(20);
    m_label = new QLabel(text, m_content);
    m_label->setObjectName(QStringLiteral("whiteLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("color: black;"));
    m_label->setOpenExternalLinks(true);
    contentLayout->addWidget(m_label);
    m_buttonBox = new QDialogButtonBox(buttons, m_content);
    m_buttonBox->setCenterButtons(true);
    contentLayout->addWidget(m_buttonBox);
    layout->addWidget(m_content);

    if (QPushButton *yes = m_buttonBox->button(QDialogButtonBox::Yes))
        yes->setObjectName(QStringLiteral("blueButton"));
    // button() returns null when the default is not among the requested buttons; no button is then
    // preferred here.
    if (QPushButton *preferred = m_buttonBox->button(defaultButton)) {
        preferred->setDefault(true);
        preferred->setFocus();
    }
    translateButtons();
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &TMessageBox::onButtonClicked);
}

QString TMessageBox::text() const
{
    return m_label->text();
}

void TMessageBox::translateButtons()
{
    // Built anew on each call, not static, so that tr() looks the captions up with the translators
    // installed at that moment.
    const struct
    {
        QDialogButtonBox::StandardButton which;
        QString caption;
        const char *style;
    } captions[] = {
        {QDialogButtonBox::Yes, tr("是"), GreenStyle},
        {QDialogButtonBox::Ok, tr("确认"), GreenStyle},
        {QDialogButtonBox::No, tr("否"), RedStyle},
        {QDialogButtonBox::Cancel, tr("取消"), RedStyle},
    };
    for (const auto &entry : captions) {
        // Buttons that were not requested come back as null and are skipped.
        if (QPushButton *button = m_buttonBox->button(entry.which)) {
            button->setText(entry.caption);
            button->setStyleSheet(QString::fromLatin1(entry.style));
        }
    }
}

void TMessageBox::onButtonClicked(QAbstractButton *button)
{
    // Stored before done(), which emits the dialog's finished signal, so a slot on that signal can
    // already read clickedButton().
    m_clicked = button;
    done(int(m_buttonBox->standardButton(button)));
}

void TMessageBox::timeOut()
{
    m_result = -1;
    onTimeOut();
}

void TMessageBox::onTimeOut()
{
    // Closes only after timeOut() has set the mark. m_result starts at 0, so calling this slot
    // directly on a fresh box does nothing.
    if (m_result == -1)
        reject();
}

void TMessageBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        translateButtons();
    QDialog::changeEvent(event);
}
