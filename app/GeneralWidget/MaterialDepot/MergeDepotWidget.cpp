/*
 * Previews the merge of two library entry lists and writes the result to a file the user picks.
 * setLibraryEntries splits the lists once into m_parts; from then on a change of radio button
 * merges those parts again under the current policy and refills the list. Saving writes m_merged,
 * the same entries the list shows, and closes the dialog only when the write succeeded. The path
 * is stored just before accepting, so it stays empty after a cancel.
 */
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"

#include "GeneralWidget/Prompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStandardPaths>

MergeDepotWidget::MergeDepotWidget(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowTitle(tr("合并库"));
    m_resultModel = new QStandardItemModel(this);
    m_listView->setModel(m_resultModel);
    // Connected after buildForm has checked its default button, so building the form triggers no
    // merge. A change of choice toggles two buttons, the old one off and the new one on, and so
    // merges twice.
    for (QRadioButton *button : {m_useNew, m_useCurrent, m_renameNew, m_renameCurrent})
        connect(button, &QRadioButton::toggled, this, &MergeDepotWidget::onRadioButtonToggled);
    // Finds the buttons by object name, so it must follow buildForm, and "saveBtn" and "cancelBtn"
    // must keep matching the slot names on_saveBtn_clicked and on_cancelBtn_clicked.
    QMetaObject::connectSlotsByName(this);
}

void MergeDepotWidget::buildForm()
{
    resize(510, 608);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(tr("结果:"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    grid->addWidget(m_listView, 1, 0, 1, 3);
    auto *label2 = new QLabel(tr("如果是相同的名称："), this);
    label2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label2, 2, 0);

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupGrid = new QGridLayout(group);
    groupGrid->setObjectName(QStringLiteral("gridLayout_2"));
    // The group box is the parent of all four buttons, which makes Qt treat them as one exclusive
    // set.
    auto radio = [group](const char *name, const QString &text) {
        auto *button = new QRadioButton(text, group);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_useNew = radio("radioButton_UseNew", tr("将我的设置替换为新设置"));
    m_useCurrent = radio("radioButton_UseCurrent", tr("保留原位置"));
    m_renameNew = radio("radioButton_RenameNew", tr("重命名新位置"));
    m_renameCurrent = radio("radioButton_RenameCurrent", tr("重命名原位置"));
    m_useNew->setChecked(true);
    groupGrid->addWidget(m_useNew, 0, 0);
    groupGrid->addWidget(m_useCurrent, 0, 1);
    groupGrid->addWidget(m_renameNew, 1, 0);
    groupGrid->addWidget(m_renameCurrent, 1, 1);
    grid->addWidget(group, 3, 0, 1, 3);

    auto button = [this](const char *name, const QString &text) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        push->setMinimumHeight(25);
        push->setMaximumWidth(91);
        return push;
    };
    grid->addWidget(button("saveBtn", tr("Save")), 4, 1);
    grid->addWidget(button("cancelBtn", tr("Cancle")), 4, 2);
}

// UseNew is the fallback as well as the initial choice: it is returned whenever none of the other
// three buttons is checked.
LibraryMerge::Policy MergeDepotWidget::policy() const
{
    if (m_useCurrent->isChecked())
        return LibraryMerge::Policy::UseCurrent;
    if (m_renameNew->isChecked())
        return LibraryMerge::Policy::RenameNew;
    if (m_renameCurrent->isChecked())
        return LibraryMerge::Policy::RenameCurrent;
    return LibraryMerge::Policy::UseNew;
}

void MergeDepotWidget::setLibraryEntries(const QList<LibraryEntry> &current, const QList<LibraryEntry> &imported)
{
    // The split does not depend on the policy, so it is kept and reused for each later merge.
    m_parts = LibraryMerge::split(current, imported);
    mergeLibraryEntries();
}

void MergeDepotWidget::onRadioButtonToggled()
{
    mergeLibraryEntries();
}

void MergeDepotWidget::mergeLibraryEntries()
{
    // Starts from the untouched parts, not from the previous result, so switching policies back
    // and forth does not pile up renames.
    m_merged = LibraryMerge::merge(m_parts, policy());
    updateResultList();
}

void MergeDepotWidget::updateResultList()
{
    // Clearing deletes the old rows, and appendRow hands the new ones to the model. State 1 gets a
    // light green background, state 2 a light red one, and other states keep the default.
    m_resultModel->clear();
    for (const LibraryEntry &entry : m_merged) {
        auto *row = new QStandardItem(entry.path);
        if (entry.mergeState == 1)
            row->setBackground(QColor(200, 255, 200));
        else if (entry.mergeState == 2)
            row->setBackground(QColor(255, 200, 200));
        m_resultModel->appendRow(row);
    }
}

void MergeDepotWidget::on_saveBtn_clicked()
{
    const QString chosen =
        Prompt::saveFileName(this, tr("保存合并后的库"),
                             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                             tr("Material Library (*.cot)"));
    // Leaving the file dialog without a name keeps this dialog open with its merge intact.
    if (chosen.isEmpty())
        return;
    const QString path = LibraryMerge::withLibrarySuffix(chosen);
    // A result that never reached the file must not end the merge as done:
    // the panel would load an older file and call it merged.
    const FileWriter::Result written = LibraryMerge::writeLibrary(m_merged, path);
    if (!written) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"),
                        tr("保存文件失败！") + QLatin1Char('\n') + written.message(), QMessageBox::Ok);
        return;
    }
    m_mergedPath = path;
    accept();
}

void MergeDepotWidget::on_cancelBtn_clicked()
{
    reject();
}
