#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// One dialog for both directions of the ".pelk" exchange file. In export
// mode it lists the user preset files and writes the checked ones into an
// exchange file; in import mode it lists the presets of a file already read
// and writes the checked ones into the preset folder.
class ExportMaterialTestingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ExportMaterialTestingWidget(QWidget *parent = nullptr);

    // The export list: one entry per preset file, by base name, holding the
    // file's absolute path.
    void loadPresetList();
    void setImportMode();
    bool isImportMode() const { return m_importMode; }
    // The time a clashing import is stamped with.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The folder exchange files were last written to or read from, or the
    // local data folder when none is stored or it is gone.
    static QString startFolder();
    // Stores the folder holding filePath as the last folder.
    static void storeLastFolder(const QString &filePath);

signals:
    // The display names written by one import, in list order.
    void importFinished(const QStringList &presetNames);

public slots:
    void setImportPresets(const QJsonArray &presets);
    void updateExportButtonState();

private slots:
    void on_CheckAllBtn_clicked();
    void on_SelectNothingBtn_clicked();
    void on_InvertSelectionBtn_clicked();
    void on_ExportBtn_clicked();
    void on_CancleBtn_clicked();

private:
    void buildForm();
    void setAllChecks(const std::function<Qt::CheckState(Qt::CheckState)> &next);
    QList<QListWidgetItem *> checkedItems() const;
    void exportChecked();
    void importChecked();

    QListWidget *listWidget_presets = nullptr;
    QPushButton *m_exportBtn = nullptr;
    bool m_importMode = false;
    QJsonArray m_importPresets;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
