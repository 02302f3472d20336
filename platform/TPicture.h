#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// One decoded JPEG graphic, held as a Format_RGB32 bitmap, plus a Transparent flag that is
// stored for whoever draws the picture. Whoever draws it from a copy of its own may let the
// bitmap go (ReleaseBitmap); the picture keeps its JPEG data and decodes it again when asked.
class TPicture {
public:
    TPicture() = default;
    // A copy has the graphic and Transparent but not OnChange: whoever listened to the
    // original has not asked to hear about the copy. Use Assign to change a picture.
    TPicture(const TPicture& other);
    TPicture& operator=(const TPicture&) = delete;

    // Decodes JPEG data; on any failure the picture becomes empty, error (if given) gets a
    // one-line reason, returns false. Data that libjpeg only warns about (a truncated file, a
    // damaged scan) is a failure: it would show partly grey or garbled.
    bool LoadFromJpegData(const QByteArray& data, QString* error = nullptr);
    // Loads a JPEG file (or resource); one that cannot be read throws std::runtime_error with
    // the reason, and the picture is empty.
    void LoadFromFile(const QString& fileName);
    // Copies the graphic (shared until written, so cheap) and Transparent.
    void Assign(const TPicture& other);
    // Drops the graphic; Transparent stays as it was.
    void Clear();

    bool HasGraphic() const;              // an image is held, decoded or not
    int Width() const;                    // 0 when empty
    int Height() const;
    const QImage& Graphic() const;        // null QImage when empty
    // The same for as long as the picture holds the same graphic, whether or not its bitmap
    // was let go and decoded again since; 0 when empty.
    quint64 GraphicKey() const { return key_; }
    // Lets the decoded bitmap go, which nobody needs once the picture is drawn from a scaled
    // copy (a photograph's bitmap is some twenty times its JPEG data); Graphic() decodes the
    // data again. The graphic itself, its size and its key stay.
    void ReleaseBitmap() const;

    bool Transparent() const;             // plain stored flag, default false
    void SetTransparent(bool transparent);

    // Raised once after each call that changed the graphic or Transparent, with the new state
    // already in place. A call that changes nothing (clearing an empty picture, a failed load
    // into an empty one, assigning a picture that shares the graphic and flag) stays silent;
    // every successful load counts as a change.
    std::function<void()> OnChange;

private:
    // data stays valid for as long as the picture may hold it.
    bool Load(const QByteArray& data, QString* error);
    void Changed();

    mutable QImage graphic_;
    QByteArray jpeg_;
    QSize size_;
    quint64 key_ = 0;
    bool transparent_ = false;
};
