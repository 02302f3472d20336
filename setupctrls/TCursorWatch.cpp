#include "TCursorWatch.h"

#include <QCursor>

namespace {

// Often enough that a pointer crossing at speed is seen several times on the way.
constexpr std::chrono::milliseconds kSampleInterval{10};

} // namespace

TCursorWatch::TCursorWatch()
{
    timer_.setInterval(kSampleInterval);
    connect(&timer_, &QTimer::timeout, this, &TCursorWatch::TakeSample);
}

void TCursorWatch::Start(Sample sample)
{
    sample_ = std::move(sample);
    last_ = QCursor::pos();
    stillSamples_ = 0;
    timer_.start();
}

void TCursorWatch::Stop()
{
    timer_.stop();
}

// A sample may stop the watch, or start it again with a new purpose; the sample in hand is
// kept until it returns.
void TCursorWatch::TakeSample()
{
    const QPoint cursor = QCursor::pos();
    if (cursor != last_) {
        last_ = cursor;
        stillSamples_ = 0;
    } else {
        ++stillSamples_;
    }
    const Sample sample = sample_;
    sample(cursor, stillSamples_ * kSampleInterval);
}
