/*
 * Wraps the OpenGL objects and calls that drawing needs: shader programs, uniforms, textures,
 * vertex arrays and framebuffer copies. Calls go through gl(), which looks up the current context
 * each time, so a context must be current before anything is made or used. The wrappers bind what
 * they work on and leave it bound, so callers cannot count on an earlier binding surviving.
 * Textures also carry a content number, renewed by each method that changes their texels.
 */
#include "platform/graphics/gl.h"

#include <QImage>
#include <QOpenGLContext>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Gives bytes in the order red, green, blue, alpha, which is what GL_RGBA with GL_UNSIGNED_BYTE
// reads. The result must outlive the call that reads its bits; a temporary within that call does.
QImage asRgba(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

/// Textures are made and changed on one thread only, with its context.
std::uint64_t newContent() {
    // The first number handed out is 1, so 0 is free to mean no content.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

QOpenGLExtraFunctions& gl() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        throw std::logic_error("Drawing needs a current OpenGL context");
    return *context->extraFunctions();
}

// The version line has to come first in a shader, so it is put before the source here. Linking is
// tried only once both shaders compile, and the log goes into the exception.
void buildProgram(QOpenGLShaderProgram& program, const QByteArray& vertexSource, const QByteArray& fragmentSource) {
    const QByteArray preamble = "#version 300 es\nprecision highp float;\n";
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, preamble + vertexSource) ||
        !program.addShaderFromSourceCode(QOpenGLShader::Fragment, preamble + fragmentSource) || !program.link())
        throw std::runtime_error("The graphics driver rejected a shader: " + program.log().toStdString());
}

void setUniform(QOpenGLShaderProgram& program, const char* name, engine::Vec3 value) {
    program.setUniformValue(name, value.x, value.y, value.z);
}

void setUniform(QOpenGLShaderProgram& program, const char* name, engine::Vec4 value) {
    program.setUniformValue(name, value.x, value.y, value.z, value.w);
}

// Alpha is left out; a shader that needs it must get it some other way.
void setUniform(QOpenGLShaderProgram& program, const char* name, engine::Color value) {
    program.setUniformValue(name, value.r, value.g, value.b);
}

// The matrix lies in memory column by column, as OpenGL expects, hence no transposing.
void setUniform(QOpenGLShaderProgram& program, const char* name, const engine::Mat4& value) {
    gl().glUniformMatrix4fv(program.uniformLocation(name), 1, GL_FALSE, &value[0][0]);
}

// Vertices 0 to 3 land on (-1, -1), (1, -1), (-1, 1) and (1, 1), a strip of two triangles, without
// any vertex buffer. With z equal to w the depth is 1, so against a depth buffer cleared to 1 the
// test must accept equal values.
const char* const wholeViewportShader = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(place, 1.0, 1.0);
})";

// Uses the program that is bound. Culling and blending stay off afterwards, and no vertex array of
// ours stays bound, so later draws must set what they need.
void drawWholeViewport() {
    gl().glBindVertexArray(0);
    gl().glDisable(GL_CULL_FACE);
    gl().glDisable(GL_BLEND);
    gl().glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled)
        gl().glEnable(capability);
    else
        gl().glDisable(capability);
}

GLuint boundFramebuffer() {
    GLint bound = 0;
    gl().glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    return static_cast<GLuint>(bound);
}

// QRect::right() is the last column inside, not the end: x = 10 and width 5 give 14, so 1 is added
// to reach 15. The scissor test would cut the blit, and is left off.
void copyColours(GLuint from, QRect fromArea, GLuint to, QRect toArea) {
    gl().glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gl().glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    gl().glDisable(GL_SCISSOR_TEST);
    gl().glBlitFramebuffer(fromArea.x(), fromArea.y(), fromArea.right() + 1, fromArea.bottom() + 1, toArea.x(),
                           toArea.y(), toArea.right() + 1, toArea.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the target for reading as well, so a following copyFramebuffer takes its pixels from
    // there.
    gl().glBindFramebuffer(GL_FRAMEBUFFER, to);
}

Texture::Texture(const QImage& image) : content_(newContent()) {
    gl().glGenTextures(1, &id_);
    bind();
    gl().glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      asRgba(image).constBits());
    // The default filter for shrinking wants mipmaps, and without them the texture would be
    // incomplete and sample as black.
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(QSize size, WhiteCoverage) : content_(newContent()), coverage_(true) {
    gl().glGenTextures(1, &id_);
    bind();
    // Zeros are uploaded because storage made from a null pointer has undefined texels, and places
    // not yet written must read as transparent.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(size.width()) * size.height());
    gl().glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width(), size.height(), 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    // Every channel reads the stored one, so a byte of 255 gives (1, 1, 1, 1) and one of 51 gives
    // 0.2 in all four, which is premultiplied white at that opacity.
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        gl().glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(QSize size) : content_(newContent()) {
    gl().glGenTextures(1, &id_);
    bind();
    gl().glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The size must fit within the texture, or OpenGL reports an error and copies nothing.
void Texture::copyFramebuffer(QSize size) {
    bind();
    gl().glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.width(), size.height());
    content_ = newContent();
}

// gl() throws without a context, and an exception leaving a destructor would end the program. With
// no context the name is simply not deleted here; the destructors below do likewise.
Texture::~Texture() {
    if (QOpenGLContext::currentContext())
        gl().glDeleteTextures(1, &id_);
}

void Texture::bind() const {
    gl().glBindTexture(GL_TEXTURE_2D, id_);
}

// The image must lie wholly inside the texture. A coverage texture takes only its alpha.
void Texture::write(QPoint corner, const QImage& image) {
    bind();
    // Rows of both kinds of image start at multiples of four bytes, as OpenGL expects by default.
    if (coverage_)
        gl().glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x(), corner.y(), image.width(), image.height(), GL_RED,
                             GL_UNSIGNED_BYTE, image.convertToFormat(QImage::Format_Alpha8).constBits());
    else
        gl().glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x(), corner.y(), image.width(), image.height(), GL_RGBA,
                             GL_UNSIGNED_BYTE, asRgba(image).constBits());
    content_ = newContent();
}

// The smaller levels are computed from the texels as they are now. Later writes and copies change
// level 0 alone, so call this again after them.
void Texture::repeatWithMipmaps() {
    bind();
    content_ = newContent();
    gl().glGenerateMipmap(GL_TEXTURE_2D);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

Buffer::~Buffer() {
    if (QOpenGLContext::currentContext())
        gl().glDeleteBuffers(1, &id_);
}

// Replaces the whole storage, so the size may differ each time. An index buffer is attached to
// whichever vertex array is bound, so bind the right one first.
void Buffer::upload(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    bind(target);
    gl().glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

VertexArray::VertexArray(std::size_t stride, std::initializer_list<Attribute> attributes) {
    gl().glGenVertexArrays(1, &array_);
    bind();
    // Each attribute remembers the buffer bound at this moment, so this comes before the loop.
    // Uploads keep the same buffer, so the layout is set up only once.
    vertices_.bind(GL_ARRAY_BUFFER);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        gl().glEnableVertexAttribArray(location);
        // Normalising maps an unsigned byte of 255 to 1.0; floats are passed on unchanged.
        gl().glVertexAttribPointer(location++, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                                   bufferOffset(offset));
    }
}

VertexArray::~VertexArray() {
    if (QOpenGLContext::currentContext())
        gl().glDeleteVertexArrays(1, &array_);
}

void VertexArray::bind() const {
    gl().glBindVertexArray(array_);
}

void VertexArray::upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so binding later would attach the
    // indices to another array.
    bind();
    vertices_.upload(GL_ARRAY_BUFFER, vertices, usage);
    indices_.upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), usage);
}

// firstIndex counts indices, not bytes or triangles: 6 skips two triangles and becomes an offset
// of 24 bytes.
void VertexArray::drawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    gl().glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                 bufferOffset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
}

} // namespace platform
