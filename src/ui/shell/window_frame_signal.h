#pragma once

#include "state/after_frame.h"

// The end of a frame of the application's Qt Quick window that is on screen.
class WindowFrameSignal final : public state::FrameSignal {
public:
    QMetaObject::Connection afterNextFrame(QObject* context, std::function<void()> onFrame) override;
};
