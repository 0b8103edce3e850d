/*
 * Asks for one line of text in an application-modal window and hands it back through a signal. A
 * caller fills the field with setContent and shows the window; OK or Enter closes it and emits
 * sendContent, while Cancel closes it without a signal. The text goes out as typed, so an empty
 * line reaches the receiver too.
 */
#include "GeneralWidget/GeneralSettingWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GeneralSettingWidget::GeneralSettingWidget(const QString &title, const QString &prompt, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneralSettingWidget"));
    resize(348, 133);
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\n\nQLineEdit{\n\tborder: 1px solid gray;\n"
                                 "\tborder-radius: 3px 3px 3px 3px;\n\tpadding-left: 10px;\n}\n\n\n"));
    m_label = new QLabel(tr("对象名称："), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setFixedSize(91, 41);
    m_label->setContentsMargins(6, 0, 0, 0);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setFixedSize(221, 41);
    auto *okBtn = new QPushButton(tr("确定"), this);
    okBtn->setObjectName(QStringLiteral("OKBtn"));
    okBtn->setFixedSize(121, 41);
    auto *cancelBtn = new QPushButton(tr("取消"), this);
    cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    cancelBtn->setFixedSize(121, 41);

    auto *layout = new QVBoxLayout(this);
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(m_label);
    firstRow->addWidget(m_lineEdit);
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(okBtn);
    secondRow->addStretch();
    secondRow->addWidget(cancelBtn);
    layout->addLayout(firstRow);
    layout->addLayout(secondRow);
    // Links OKBtn and CancelBtn to on_OKBtn_clicked and on_CancelBtn_clicked by object name, so it
    // must run after both buttons exist and are named. Renaming only one side breaks the link.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(title);
    m_label->setText(prompt);
    // A plain QWidget has no default button as a QDialog does, so Enter is wired by hand.
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &GeneralSettingWidget::on_OKBtn_clicked);
}

void GeneralSettingWidget::setContent(const QString &content)
{
    m_lineEdit->setText(content);
    m_lineEdit->setFocus();
    // With the old text selected, the first key typed replaces it.
    if (!content.isEmpty())
        m_lineEdit->selectAll();
}

void GeneralSettingWidget::on_OKBtn_clicked()
{
    const QString content = m_lineEdit->text();
    close();
    emit sendContent(content);
}

void GeneralSettingWidget::on_CancelBtn_clicked()
{
    close();
}
