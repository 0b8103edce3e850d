#pragma once

#include "FileImport.h"
#include "FileWriter.h"
#include "GeneralWidget/MaterialDepot/CuttingParams.h"
#include "GeneralWidget/MaterialDepot/LibraryEntry.h"

#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class NumberField;
class Quarvel;

// The material library panel: one ".cot" library shown as a tree of
// materials, thicknesses (or titles) and descriptions, each description with
// a parameter set. A linked library is rewritten after every change of the
// tree; with none linked, changes stay in the tree and mark it dirty. The
// main window embeds one instance; the layer window opens its own.
class MaterialDepotWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialDepotWidget(QWidget *parent = nullptr);
    ~MaterialDepotWidget() override;

    // The ".cot" operations on this panel's tree.
    FileWriter::Result saveTreeToFile(const QString &path);
    // False when the file is not a whole library; lastLoad() says why.
    bool loadTreeFromFile(const QString &path);
    QList<LibraryEntry> readLibraryEntries(const QString &path) const;
    FileImport::Result lastLoad() const { return m_lastLoad; }

    // Tree item functions.
    QStandardItem *findMaterialItem(const QString &name) const;
    QStandardItem *findChildByText(QStandardItem *parent, const QString &text) const;
    CuttingParams getItemCuttingParams(QStandardItem *item) const;
    void setItemCuttingParams(QStandardItem *item, const CuttingParams &params);
    void updateDescriptionIcon(QStandardItem *item, const CuttingParams &params);
    void showTipMessage(const QString &text);

    void updateLibraryComboBox();
    void sortLibraryComboBox();
    QString historyFilePath() const;
    QStringList loadLibraryPaths() const;
    void saveLibraryPaths(const QStringList &paths);
    void updateControlStates();

    void setImportButtonVisible(bool visible);
    void setObjectImportButtonVisible(bool visible);

    // Gives a question box's buttons their texts and a minimum size.
    static std::function<void(QMessageBox &)> buttonTexts(
        QList<std::pair<QMessageBox::StandardButton, QString>> texts, QSize minimum = QSize(70, 25));

    QStandardItemModel *treeModel() const { return m_treeModel; }
    QString currentLibraryPath() const { return m_currentLibraryPath; }
    // Changes that are only in the tree: made with no library linked, or
    // kept when writing the linked library failed.
    bool isDirty() const { return m_isDirty; }
    // Asked before the program ends: true when there is nothing unsaved, or
    // the operator saved or discarded it; false to stay.
    bool settleUnsaved();
    bool isRenaming() const { return m_isRenaming; }

signals:
    void allocateParams(QVariantMap params, QString sourceMaterialName);

public slots:
    void loadLastSelectedLibrary();
    void loadLibrary();
    void saveLibrary();
    void saveLibraryAs();
    void newLibrary();
    void mergeLibrary();
    void onDataModified();
    void editCuttingParamsForIndex(const QModelIndex &index);
    void onTreeSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onItemSelected();

    void on_comboBox_depot_currentIndexChanged(int index);
    void on_reloadBtn_clicked();
    void on_renameBtn_clicked();
    void on_ManageLibraryBtn_clicked();
    void on_CreateFromLayerBtn_clicked();
    void on_editSpecificationBtn_clicked();
    void on_editCutBtn_clicked();
    void on_repeatBtn_clicked();
    void on_deleteBtn_clicked();
    void on_checkBox_NoThickness_stateChanged(int state);
    void on_OKBtn_clicked();
    void on_cancleBtn_clicked();
    void on_ImportBtn_clicked();
    void on_ObjectParameterImportBtn_clicked();

private:
    void buildForm();
    QWidget *buildButtonPage();
    QWidget *buildEntryPage();
    void initLibraryMenu();
    void initTreeView();
    void setEntryButtonsEnabled(bool enabled);
    QString noLibraryText() const;
    QString missingMark() const;
    QString strippedName(const QString &entryText) const;
    void selectEntryQuietly(int index);
    int addEntryQuietly(const QString &text);
    void rememberPath(const QString &path);
    void storeStartFolder(const QString &filePath);
    QString startFolder() const;
    // The answer to the unsaved-changes question of an unlinked tree.
    // Saved: the tree went to a new library file, now linked and selected.
    // Kept: cancelled, or the save failed; nothing changed.
    enum class UnsavedAnswer { Discarded, Saved, Kept };
    UnsavedAnswer askToSaveUnsaved();
    // Shows a failed write of the library history, once until one succeeds.
    void tellHistoryFailure(const FileWriter::Result &result);
    // Writes the entry now shown to the history when it differs, so that
    // the other panel and the next start open the library chosen last.
    void recordSelection();
    bool renameReplacing(const QString &source, const QString &target);
    void endRenaming();
    void selectDescription(QStandardItem *item);
    // The description at the tree's current index, or null after the tip
    // for no current index or for another level (no tip when empty).
    QStandardItem *currentDescription(const QString &noIndexTip, const QString &otherLevelTip);

    QComboBox *comboBox_depot = nullptr;
    QPushButton *renameBtn = nullptr;
    QPushButton *reloadBtn = nullptr;
    QPushButton *ManageLibraryBtn = nullptr;
    QTreeView *treeView = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *ImportBtn = nullptr;
    QSpacerItem *m_importSpacer = nullptr;
    QPushButton *CreateFromLayerBtn = nullptr;
    QPushButton *editCutBtn = nullptr;
    QPushButton *editSpecificationBtn = nullptr;
    QPushButton *ObjectParameterImportBtn = nullptr;
    QPushButton *repeatBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QLineEdit *lineEdit_MaterialName = nullptr;
    QCheckBox *checkBox_NoThickness = nullptr;
    // A thickness the library files as "%1 mm" with two decimals.
    NumberField *doubleSpinBox_Thickness = nullptr;
    QLabel *label_6 = nullptr;
    QLineEdit *lineEdit_Title = nullptr;
    QLineEdit *lineEdit_Describe = nullptr;

    QString m_currentLibraryPath;
    bool m_isDirty = false;
    QString m_historyFailure;
    mutable FileImport::Result m_lastLoad;
    bool m_ignoreIndexChange = false;
    bool m_isRenaming = false;
    QString m_renameOriginalName;
    bool m_isEditingDescription = false;
    // The current layer's parameters taken by "从层\n新建", for the entry
    // form's next new description; empty otherwise.
    QVariantMap m_layerParams;
    QPersistentModelIndex m_editedIndex;
    QStandardItemModel *m_treeModel = nullptr;
    Quarvel *m_facade = nullptr;
    QMenu *m_libraryMenu = nullptr;
};
