#include "platform/graphics/gl.h"

#include <QImage>
#include <QOpenGLContext>

#include <stdexcept>

namespace platform {
namespace {

QImage asRgba(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

QOpenGLExtraFunctions& gl() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        throw std::logic_error("Drawing needs a current OpenGL context");
    return *context->extraFunctions();
}

void buildProgram(QOpenGLShaderProgram& program, const QByteArray& vertexSource, const QByteArray& fragmentSource) {
    const QByteArray preamble = "#version 300 es\nprecision highp float;\n";
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, preamble + vertexSource) ||
        !program.addShaderFromSourceCode(QOpenGLShader::Fragment, preamble + fragmentSource) || !program.link())
        throw std::runtime_error("The graphics driver rejected a shader: " + program.log().toStdString());
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled)
        gl().glEnable(capability);
    else
        gl().glDisable(capability);
}

Texture::Texture(const QImage& image) {
    gl().glGenTextures(1, &id_);
    bind();
    gl().glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      asRgba(image).constBits());
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    if (QOpenGLContext::currentContext())
        gl().glDeleteTextures(1, &id_);
}

void Texture::bind() const {
    gl().glBindTexture(GL_TEXTURE_2D, id_);
}

void Texture::write(QPoint corner, const QImage& image) {
    bind();
    gl().glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x(), corner.y(), image.width(), image.height(), GL_RGBA,
                         GL_UNSIGNED_BYTE, asRgba(image).constBits());
}

void Texture::repeatWithMipmaps() {
    bind();
    gl().glGenerateMipmap(GL_TEXTURE_2D);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl().glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

VertexArray::VertexArray(std::size_t stride, std::initializer_list<Attribute> attributes) {
    gl().glGenVertexArrays(1, &array_);
    gl().glGenBuffers(1, &vertices_);
    gl().glGenBuffers(1, &indices_);
    bind();
    gl().glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl().glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const auto& [components, type, offset] : attributes) {
        gl().glEnableVertexAttribArray(location);
        gl().glVertexAttribPointer(location++, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                                   reinterpret_cast<const void*>(offset));
    }
}

VertexArray::~VertexArray() {
    if (!QOpenGLContext::currentContext())
        return;
    gl().glDeleteVertexArrays(1, &array_);
    gl().glDeleteBuffers(1, &vertices_);
    gl().glDeleteBuffers(1, &indices_);
}

void VertexArray::bind() const {
    gl().glBindVertexArray(array_);
}

void VertexArray::upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    bind();
    gl().glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl().glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    gl().glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexArray::drawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    gl().glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

} // namespace platform
