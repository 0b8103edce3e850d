#pragma once

#include <QMap>
#include <QPainterPath>
#include <QString>
#include <QWidget>

// A small painter widget for one outline (an SHX glyph, say): a white
// field with the outline drawn in drawing coordinates, y up, its origin at
// the middle of the width and two thirds down the height. Nothing in the
// program places it yet.
class ShxDrawWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShxDrawWidget(QWidget *parent = nullptr);

    void setPath(const QPainterPath &path);
    QPainterPath path() const { return m_path; }
    // Outlines by name, kept for whoever draws a choice of them.
    void setPaths(const QMap<QString, QPainterPath> &paths) { m_paths = paths; }
    QMap<QString, QPainterPath> paths() const { return m_paths; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPainterPath m_path;
    QMap<QString, QPainterPath> m_paths;
};
