#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ImgRCLibrary;
}
class ConfigSettings;
class ImageLibModel;
class QModelIndex;
class ThumbDelegate;

// The resource library: the artwork files of one folder as a grid of
// thumbnails over the canvas' left edge. A double-click hands the file to
// the main window, which imports it as the drawing tool bar imports any
// file (and refuses it the same way); "添加" lists one more file from anywhere,
// "位置" chooses the folder, which is remembered in the system settings.
class ImgRCLibrary : public QWidget
{
    Q_OBJECT
public:
    explicit ImgRCLibrary(QWidget *parent = nullptr);
    ~ImgRCLibrary() override;

    // Widgets whose area does not count as outside the panel.
    void setExcludedWidgets(const QList<QWidget *> &widgets);

    QString currentFolder() const { return m_currentFolder; }
    ImageLibModel *model() const { return m_model; }
    ThumbDelegate *delegate() const { return m_delegate; }
    // The application's folder followed by "/res/image".
    static QString defaultFolder();

signals:
    // A mouse press anywhere else in the application while the panel shows.
    void clickedOutside();
    // A file was double-clicked to be added to the canvas.
    void fileChosen(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_addBtn_clicked();
    void on_PosBtn_clicked();
    void on_listView_doubleClicked(const QModelIndex &index);
    void onCustomContextMenu(const QPoint &pos);
    void slotDeleteItem();

private:
    void setHoverRow(int row);

    std::unique_ptr<Ui::ImgRCLibrary> ui;
    ImageLibModel *m_model = nullptr;
    ThumbDelegate *m_delegate = nullptr;
    QString m_currentFolder;
    QPointer<ConfigSettings> m_settings;
    QList<QPointer<QWidget>> m_excludedWidgets;
};
