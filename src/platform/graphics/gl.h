#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QRect>
#include <QSize>

#include <span>

class QImage;

namespace platform {

/// The functions of the current context. Whatever owns OpenGL objects is made, used and destroyed in one context.
QOpenGLExtraFunctions& gl();

/// A place in the bound buffer, in bytes from its start, as OpenGL takes it where it once took a pointer.
inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the API's own form of an offset.
}

/// Compiles and links two GLSL ES 3.00 sources, given without their version line. Throws on an error.
void buildProgram(QOpenGLShaderProgram& program, const QByteArray& vertexSource, const QByteArray& fragmentSource);

/// These set a uniform of the bound program. A colour is a `vec3`.
void setUniform(QOpenGLShaderProgram& program, const char* name, engine::Vec3 value);
void setUniform(QOpenGLShaderProgram& program, const char* name, engine::Vec4 value);
void setUniform(QOpenGLShaderProgram& program, const char* name, engine::Color value);
void setUniform(QOpenGLShaderProgram& program, const char* name, const engine::Mat4& value);

/// A vertex shader for `drawWholeViewport`: at the far plane, with `place` running from -1 to 1 across the viewport.
extern const char* const wholeViewportShader;
void drawWholeViewport();

/// Premultiplied RGBA pixels, top row first; smoothly filtered and clamped at the edges.
class Texture {
public:
    /// Premultiplied RGBA8888 is taken as it is; other formats are converted.
    explicit Texture(const QImage& image);
    /// Blank, to be filled by `copyFramebuffer`.
    explicit Texture(QSize size);
    /// Blank, of one channel that reads as white of that opacity: a quarter of the memory, for glyphs. It is written
    /// with `Format_Alpha8` images.
    struct WhiteCoverage {};
    Texture(QSize size, WhiteCoverage);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void bind() const;
    void write(QPoint corner, const QImage& image);
    /// Copies the bottom left of the framebuffer that is bound for reading, whose rows count from the bottom.
    void copyFramebuffer(QSize size);
    /// Makes it tile, and stay calm when seen from afar.
    void repeatWithMipmaps();

    /// Names what it holds: a number that no other texture has had, and that changes whenever its texels do.
    std::uint64_t content() const { return content_; }

private:
    GLuint id_ = 0;
    std::uint64_t content_;
    bool coverage_ = false;
};

class Buffer {
public:
    Buffer() { gl().glGenBuffers(1, &id_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    void bind(GLenum target) const { gl().glBindBuffer(target, id_); }
    /// Also binds it.
    void upload(GLenum target, std::span<const std::byte> bytes, GLenum usage);

private:
    GLuint id_ = 0;
};

/// Vertices and 32-bit indices on the graphics card.
class VertexArray {
public:
    struct Attribute {
        int components;
        GLenum type; ///< Integers are normalised.
        std::size_t offset;
    };

    /// The attributes take the shader locations 0, 1, 2 and so on.
    VertexArray(std::size_t stride, std::initializer_list<Attribute> attributes);
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    ~VertexArray();

    void bind() const;
    /// Also binds it.
    void upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    /// Draws from the array that is bound.
    static void drawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

private:
    GLuint array_ = 0;
    Buffer vertices_, indices_;
};

void setEnabled(GLenum capability, bool enabled);

/// The framebuffer that draws go to now.
GLuint boundFramebuffer();
/// Copies the colours of an area of one framebuffer into an area of the same size of another, which is left bound.
void copyColours(GLuint from, QRect fromArea, GLuint to, QRect toArea);

} // namespace platform
