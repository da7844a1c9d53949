// The application's style: the desktop's own (or the one chosen with -style), except for the
// few standard icons the windows show from the start, which are drawn. Asked of the style, they
// are looked up in the icon theme and then read from Qt's own pictures, and reading them loads
// every image plugin there is: a tenth of the program's start and 2 MB of memory, for the cross
// on "Schließen" and two calendar arrows that are never shown. The marks of check boxes and
// radio buttons, icons and scroll bars grow with the zoom of the windows.
#pragma once

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ProgramStyle(const QString& baseStyleName);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style, over the style it has; once.
void UseProgramStyle();
