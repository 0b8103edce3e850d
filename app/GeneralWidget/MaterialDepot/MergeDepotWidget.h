#pragma once

#include "GeneralWidget/MaterialDepot/LibraryMerge.h"

#include <QDialog>

class QListView;
class QRadioButton;
class QStandardItemModel;

// The modal "合并库": shows the merged library at once, follows the chosen
// policy for paths both libraries hold, and ends accepted only once the
// result was written to a file the user named.
class MergeDepotWidget : public QDialog
{
    Q_OBJECT
public:
    explicit MergeDepotWidget(QWidget *parent = nullptr);

    void setLibraryEntries(const QList<LibraryEntry> &current, const QList<LibraryEntry> &imported);
    QString mergedLibraryPath() const { return m_mergedPath; }
    QList<LibraryEntry> mergedEntries() const { return m_merged; }
    LibraryMerge::Policy policy() const;

public slots:
    void onRadioButtonToggled();
    void mergeLibraryEntries();

private slots:
    void on_saveBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void buildForm();
    void updateResultList();

    QListView *m_listView = nullptr;
    QRadioButton *m_useNew = nullptr;
    QRadioButton *m_useCurrent = nullptr;
    QRadioButton *m_renameNew = nullptr;
    QRadioButton *m_renameCurrent = nullptr;
    QStandardItemModel *m_resultModel = nullptr;
    LibraryMerge::Split m_parts;
    QList<LibraryEntry> m_merged;
    QString m_mergedPath;
};
