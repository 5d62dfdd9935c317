#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colour roles of the app's light Material theme, generated from the seed colour indigo. The
// controls themselves use the Material style with indigo as primary and accent; views take the
// roles the style has no name for (containers, variants) from here.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER m_onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER m_primaryContainer CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER m_secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER m_onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER m_surfaceContainerLow CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER m_surfaceContainerHighest CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER m_onSurface CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER m_onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER m_outlineVariant CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER m_inverseSurface CONSTANT)
    Q_PROPERTY(QColor onInverseSurface MEMBER m_onInverseSurface CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)

public:
    using QObject::QObject;

private:
    QColor m_primary{0x3f, 0x51, 0xb5};
    QColor m_onPrimary{0xff, 0xff, 0xff};
    QColor m_primaryContainer{0xde, 0xe0, 0xff};
    QColor m_secondaryContainer{0xe0, 0xe1, 0xf9};
    QColor m_onSecondaryContainer{0x18, 0x1a, 0x2c};
    QColor m_surface{0xfe, 0xfb, 0xff};
    QColor m_surfaceContainerLow{0xf5, 0xf2, 0xfa};
    QColor m_surfaceContainerHighest{0xe4, 0xe1, 0xe9};
    QColor m_onSurface{0x1b, 0x1b, 0x1f};
    QColor m_onSurfaceVariant{0x46, 0x46, 0x4f};
    QColor m_outlineVariant{0xc6, 0xc5, 0xd0};
    QColor m_inverseSurface{0x30, 0x30, 0x34};
    QColor m_onInverseSurface{0xf3, 0xef, 0xf4};
    QColor m_error{0xba, 0x1a, 0x1a};
};
