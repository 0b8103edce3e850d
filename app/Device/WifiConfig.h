#pragma once

#include <QDialog>

class ComNetwork;

namespace Ui {
class WifiConfig;
}

// Switches the controller's Wi-Fi between its own hotspot and joining a
// network, over the command link.
class WifiConfig : public QDialog
{
    Q_OBJECT
public:
    explicit WifiConfig(QWidget *parent = nullptr);
    ~WifiConfig() override;

    // The name or password would end or extend the "$WC=" line: a ":" moves
    // the split between them, a line feed starts a new command.
    static bool isSafeField(const QString &text);

private slots:
    void on_checkBox_HotspotMode_stateChanged(int state);
    void on_connetBtn_clicked();

private:
    void setFieldsEnabled(bool on);
    bool linkUp() const;
    // Why nothing was sent, in one box; the password is never part of it.
    void refuse(const QStringList &reasons);

    Ui::WifiConfig *ui;
    ComNetwork *m_link = nullptr;
};
