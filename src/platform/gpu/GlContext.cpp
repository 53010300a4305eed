/*
 * Carries out the GPU interface on OpenGL ES 3. The scene is drawn into an offscreen back buffer,
 * or into a texture, and copied or read back from there. Textures, buffers and programs hold their
 * GL objects through names registered with the context, so disposing of it releases them even
 * while others still hold the wrappers. Discarding and the one-pixel cut apply to the back buffer
 * alone, so each change of render target sets them anew. Constants go to the program in use, so
 * the program is set before them.
 */
#include "platform/gpu/GlContext.h"

#include "platform/gpu/TextureContainer.h"
#include "platform/image/Bitmap.h"

#include <GLES3/gl3.h>
// After the header that it extends.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zanderly::platform {

/// Owns an OpenGL object until it or its context goes; then the name is 0.
class GlContext::Name {
public:
    using Deleter = void (*)(GLuint);

    // The context keeps a plain pointer to this object, which is why a name can be neither copied
    // nor assigned.
    Name(GlContext& context, GLuint name, Deleter deleter) : _context(&context), _name(name), _deleter(deleter) {
        context._names.insert(this);
    }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { release(); }

    // Reads as 0 once released, which the wrappers test before they touch GL.
    operator GLuint() const { return _name; }

    // Runs from the destructor, from a texture's disposal or from the context's, whichever comes
    // first. Clearing the context pointer makes the later calls do nothing, so the GL object is
    // deleted once and a context that has gone is not touched.
    void release() {
        if (!_context)
            return;
        std::exchange(_context, nullptr)->_names.erase(this);
        _deleter(std::exchange(_name, 0));
    }

private:
    GlContext* _context;
    GLuint _name;
    Deleter _deleter;
};

namespace {

// The vertex inputs from 0 up to this count are set or switched off whenever a vertex buffer is
// set.
constexpr GLuint kMaxVertexInputs = 8;
/// Uploads go through a sampler of their own, so that they leave alone what is bound for drawing.
constexpr GLenum kUploadSampler = GL_TEXTURE7;
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
// Indexed by the numeric value of BlendFactor, so the order here must match that of the
// enumeration.
constexpr GLenum kBlendFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR};

GLuint generate(void (*generator)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generator(1, &name);
    return name;
}

const void* asOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes an offset
}

// Holds four channels, or a single one for opaque grey bitmaps. Its size is kept for use as a
// render target, and its sampling so that unchanged settings cost no GL calls.
struct GlTexture final : GpuTexture {
    explicit GlTexture(GlContext& context)
        : name(context, generate(glGenTextures), [](GLuint texture) { glDeleteTextures(1, &texture); }) {}

    void upload(const Bitmap& bitmap) override {
        if (!beginUpload(bitmap.width(), bitmap.height()))
            return;
        // Grey takes one byte a texel in place of four: a 1024 by 1024 picture needs 1 MiB, not 4.
        if (std::vector<std::uint8_t> shades = shadesOf(bitmap); !shades.empty())
            return uploadShades(shades.data());
        uploadTexels(bitmap.pixels().data());
    }

    void upload(const TextureContainer& container) override {
        if (!beginUpload(container.width, container.height))
            return;
        if (container.format == TextureFormat::Bgra)
            return uploadTexels(container.data.data());
        // Any format other than Bgra and Dxt1 is taken for DXT5 here.
        const GLenum format = container.format == TextureFormat::Dxt1 ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                                      : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, static_cast<GLsizei>(container.data.size()),
                               container.data.data());
        unshade();
    }

    void dispose() override { name.release(); }

    bool beginUpload(int newWidth, int newHeight) {
        // A released texture has no name; going on would bind 0 and write to the default texture.
        if (!name)
            return false;
        width = newWidth;
        height = newHeight;
        glActiveTexture(kUploadSampler);
        glBindTexture(GL_TEXTURE_2D, name);
        return true;
    }

    void uploadTexels(const void* texels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, texels);
        unshade();
    }

    /// The texture must be bound.
    void unshade() {
        // The swizzle outlives a new image, so a texture that held shades must have it undone, or
        // green and blue would go on showing red. Other textures skip the calls.
        if (std::exchange(shaded, false))
            swizzle(GL_GREEN, GL_BLUE, GL_ALPHA);
    }

    /// An opaque picture in shades of grey, such as a font's distance field, as one byte a texel. It reads as the
    /// same colours: each shade stands for red, green and blue, and the alpha is whole.
    void uploadShades(const std::uint8_t* shades) {
        // Rows of single bytes are packed tightly. With the usual alignment of 4, a picture 5 wide
        // would be read as rows of 8 bytes. The setting is global, so it is put back afterwards.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, shades);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Red is not listed because it reads from itself in both forms.
        swizzle(GL_RED, GL_RED, GL_ONE);
        shaded = true;
    }

    /// Every texel of an opaque grey bitmap, or nothing for any other.
    static std::vector<std::uint8_t> shadesOf(const Bitmap& bitmap) {
        const auto isShade = [](std::uint32_t argb) {
            const std::uint32_t blue = argb & 0xFF;
            // For instance 0xFF808080 passes, while 0xFE808080 fails on its alpha and 0xFF808081
            // on its blue.
            return argb >> 24 == 0xFF && (argb >> 16 & 0xFF) == blue && (argb >> 8 & 0xFF) == blue;
        };
        const std::span<const std::uint32_t> pixels = bitmap.pixels();
        // One texel that is not an opaque grey sends the whole bitmap the four-channel way. An
        // empty bitmap does so too, since a test of all its pixels would hold.
        if (pixels.empty() || !std::ranges::all_of(pixels, isShade))
            return {};
        std::vector<std::uint8_t> shades(pixels.size());
        std::ranges::transform(pixels, shades.begin(), [](std::uint32_t argb) { return argb & 0xFF; });
        return shades;
    }

    /// The texture must be bound.
    static void swizzle(GLint green, GLint blue, GLint alpha) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, green);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blue);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha);
    }

    /// Only a texture of four channels can be drawn into: one of shades reads its red channel back through `target`
    /// and takes four again.
    void makeDrawable(GLuint target) {
        if (!shaded || !name)
            return;
        // Leaves this framebuffer bound; the caller binds the one it wants afterwards.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        // Read as red, nothing, nothing, whole: the bytes of each texel from the first.
        for (std::uint32_t& texel : texels) {
            const std::uint32_t shade = texel & 0xFF;
            // The swizzle does not apply to a framebuffer read, so shade 0x80 arrives as
            // 0xFF000080 and becomes 0xFF808080. With all three colours equal, the order of red
            // and blue does not matter.
            texel = 0xFF000000 | shade << 16 | shade << 8 | shade;
        }
        glActiveTexture(kUploadSampler);
        glBindTexture(GL_TEXTURE_2D, name);
        // Also restores the swizzle and clears the flag, so the texture is converted once unless
        // shades are uploaded again.
        uploadTexels(texels.data());
    }

    /// The texture must be bound.
    void setSampling(Sampling wanted) {
        // The stored sampling starts out absent and differs from any wanted one, so the first use
        // sets all four parameters. Without that, GL's default minifying filter would ask for
        // mipmaps, which are not uploaded here.
        if (!name || std::exchange(sampling, wanted) == wanted)
            return;
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, wanted.nearest ? GL_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, wanted.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    GlContext::Name name;
    int width = 0;
    int height = 0;
    std::optional<Sampling> sampling;
    /// Held as one channel of shades.
    bool shaded = false;
};

struct GlBuffer final : GpuBuffer {
    GlBuffer(GlContext& context, GLenum kind, std::size_t numBytes)
        : name(context, generate(glGenBuffers), [](GLuint buffer) { glDeleteBuffers(1, &buffer); }), target(kind) {
        // The storage is sized once, here; later uploads write into it and must stay within that
        // size.
        glBindBuffer(target, name);
        glBufferData(target, static_cast<GLsizeiptr>(numBytes), nullptr, GL_DYNAMIC_DRAW);
    }

    void upload(std::size_t byteOffset, std::span<const std::byte> bytes) override {
        if (!name)
            return;
        glBindBuffer(target, name);
        glBufferSubData(target, static_cast<GLintptr>(byteOffset), static_cast<GLsizeiptr>(bytes.size()), bytes.data());
    }

    GlContext::Name name;
    GLenum target;
};

struct GlProgram final : GpuProgram {
    // If a step throws, the name is already a finished member, so its destructor deletes the
    // program.
    GlProgram(GlContext& context, std::string_view vertexCode, std::string_view fragmentCode)
        : name(context, glCreateProgram(), glDeleteProgram) {
        attach(GL_VERTEX_SHADER, vertexCode);
        attach(GL_FRAGMENT_SHADER, fragmentCode);
        glLinkProgram(name);
        require(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
        // A program without such a uniform gets -1, and setting its constants then does nothing.
        vertexConstantsAt = glGetUniformLocation(name, "vertexConstants");
        fragmentConstantsAt = glGetUniformLocation(name, "fragmentConstants");
    }

    void attach(GLenum kind, std::string_view code) const {
        const std::string source = std::string(kPreamble).append(code);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(name, shader);
        // Marked for deletion before the check, so a failed compilation does not leak it; being
        // attached, it can still be asked for its log.
        glDeleteShader(shader); // It stays for as long as the program does.
        require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    }

    // Shaders and programs have query functions of the same signature, so one check serves both.
    static void require(GLuint object, GLenum status, PFNGLGETSHADERIVPROC ask, PFNGLGETSHADERINFOLOGPROC readLog) {
        GLint succeeded = GL_FALSE;
        ask(object, status, &succeeded);
        if (succeeded)
            return;
        std::array<char, 1024> log{};
        readLog(object, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A GPU program does not build: ") + log.data());
    }

    GlContext::Name name;
    GLint vertexConstantsAt = -1;
    GLint fragmentConstantsAt = -1;
};

void setConstants(GLint location, std::span<const ProgramConstant> constants) {
    // The emptiness test also guards the call to front, which needs an element.
    if (location >= 0 && !constants.empty())
        glUniform4fv(location, static_cast<GLsizei>(constants.size()), constants.front().data());
}

} // namespace

GlContext::GlContext()
    : _backBuffer(generate(glGenFramebuffers)), _backBufferPixels(generate(glGenRenderbuffers)),
      _textureTarget(generate(glGenFramebuffers)) {
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

GlContext::~GlContext() {
    dispose();
}

void GlContext::dispose() {
    // A second call, such as the destructor's after an explicit disposal, ends here.
    if (!std::exchange(_isValid, false))
        return;
    _hasPicture = false;
    _vertexConstantsAt = _fragmentConstantsAt = -1;
    // Each release erases its entry from the set, so the loop takes the first anew instead of
    // holding an iterator.
    while (!_names.empty())
        (*_names.begin())->release();
    glDeleteFramebuffers(1, &_backBuffer);
    glDeleteFramebuffers(1, &_textureTarget);
    glDeleteRenderbuffers(1, &_backBufferPixels);
}

Ref<GpuTexture> GlContext::createTexture() {
    return make<GlTexture>(*this);
}

Ref<GpuBuffer> GlContext::createVertexBuffer(std::size_t numBytes) {
    return make<GlBuffer>(*this, GL_ARRAY_BUFFER, numBytes);
}

Ref<GpuBuffer> GlContext::createIndexBuffer(std::size_t numBytes) {
    return make<GlBuffer>(*this, GL_ELEMENT_ARRAY_BUFFER, numBytes);
}

Ref<GpuProgram> GlContext::createProgram(std::string_view vertexCode, std::string_view fragmentCode) {
    return make<GlProgram>(*this, vertexCode, fragmentCode);
}

void GlContext::configureBackBuffer(int width, int height) {
    if (!_isValid)
        return;
    // A size of 0 or less becomes 1, so there is a pixel to draw into and to read.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _hasPicture = false;
    glBindRenderbuffer(GL_RENDERBUFFER, _backBufferPixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    // Binds the back buffer's framebuffer, which the attachment below then applies to. It also
    // sets the viewport to the new size.
    setRenderTarget(nullptr);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _backBufferPixels);
}

void GlContext::setRenderTarget(GpuTexture* texture) {
    if (!_isValid)
        return;
    auto* target = static_cast<GlTexture*>(texture);
    // Comes before the binding below, because converting shades binds a framebuffer of its own.
    if (target)
        target->makeDrawable(_textureTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? _textureTarget : _backBuffer);
    glViewport(0, 0, target ? target->width : _width, target ? target->height : _height);
    if (target)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name, 0);
    // Set before the two calls that follow, as both read it to decide whether the back buffer's
    // limits apply.
    _isDrawingToTexture = target != nullptr;
    setFillingBackBuffer(_isFillingBackBuffer);
    applyReadyingOnly();
}

void GlContext::setFillingBackBuffer(bool filling) {
    _isFillingBackBuffer = filling;
    if (!_isValid)
        return;
    // Discarding drops draws and clears alike, but a drawing into a texture is wanted even while
    // the back buffer goes unfilled.
    if (filling || _isDrawingToTexture)
        glDisable(GL_RASTERIZER_DISCARD);
    else
        glEnable(GL_RASTERIZER_DISCARD);
}

void GlContext::setReadyingOnly(bool readying) {
    _isReadyingOnly = readying;
    // Stays set after readying has ended; it records that readying has been asked for at some
    // time.
    _isReadiedForShowing = _isReadiedForShowing || readying;
    if (_isValid)
        applyReadyingOnly();
}

void GlContext::applyReadyingOnly() const {
    // A drawing into a texture is kept, so it is never cut to the pixel.
    if (_isReadyingOnly && !_isDrawingToTexture) {
        glEnable(GL_SCISSOR_TEST);
        // Drawing calls still run in full, but touch no more than the corner pixel.
        glScissor(0, 0, 1, 1);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlContext::setTextureAt(int sampler, GpuTexture* texture, Sampling sampling) {
    auto* bound = static_cast<GlTexture*>(texture);
    glActiveTexture(GL_TEXTURE0 + sampler);
    glBindTexture(GL_TEXTURE_2D, bound ? static_cast<GLuint>(bound->name) : 0);
    // Sampling parameters go to the bound texture, so this follows the binding.
    if (bound)
        bound->setSampling(sampling);
}

void GlContext::setProgram(GpuProgram* program) {
    const auto* used = static_cast<GlProgram*>(program);
    // A program whose name was released counts as none, and both constant locations then become
    // -1.
    const bool isUsable = used && used->name;
    glUseProgram(isUsable ? static_cast<GLuint>(used->name) : 0);
    _vertexConstantsAt = isUsable ? used->vertexConstantsAt : -1;
    _fragmentConstantsAt = isUsable ? used->fragmentConstantsAt : -1;
}

void GlContext::setBlendFactors(BlendFactor source, BlendFactor destination) {
    glBlendFunc(kBlendFactors[static_cast<int>(source)], kBlendFactors[static_cast<int>(destination)]);
}

void GlContext::setVertexConstants(std::span<const ProgramConstant> constants) {
    setConstants(_vertexConstantsAt, constants);
}

void GlContext::setFragmentConstants(std::span<const ProgramConstant> constants) {
    setConstants(_fragmentConstantsAt, constants);
}

void GlContext::setVertexBuffer(GpuBuffer* buffer, std::span<const VertexElement> format) {
    constexpr int kWordSize = 4;
    const auto* vertices = static_cast<GlBuffer*>(buffer);
    GLuint input = 0;
    // Without a usable buffer every input is switched off below, which suits a draw that makes its
    // vertices from their index alone.
    if (vertices && vertices->name) {
        int stride = 0;
        // The elements lie interleaved, so the stride is the sum of them all: elements of 2 and 3
        // words give 20 bytes, with the second at offset 8.
        for (const VertexElement element : format)
            stride += wordsOf(element) * kWordSize;
        glBindBuffer(GL_ARRAY_BUFFER, vertices->name);
        std::size_t offset = 0;
        for (const VertexElement element : format) {
            // The four bytes are normalised, so the shader sees 0 to 255 as 0 to 1.
            if (element == VertexElement::Bytes4)
                glVertexAttribPointer(input, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, asOffset(offset));
            else
                glVertexAttribPointer(input, wordsOf(element), GL_FLOAT, GL_FALSE, stride, asOffset(offset));
            glEnableVertexAttribArray(input++);
            offset += wordsOf(element) * kWordSize;
        }
    }
    // Inputs left on by a longer format would still read from an earlier buffer.
    while (input < kMaxVertexInputs)
        glDisableVertexAttribArray(input++);
}

void GlContext::clear(double red, double green, double blue, double alpha) {
    glClearColor(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                 static_cast<float>(alpha));
    // The one-pixel cut and the discarding both apply to a clear as well.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlContext::drawTriangles(GpuBuffer& indices, std::size_t firstIndex, std::size_t numTriangles) {
    const GLuint name = static_cast<GlBuffer&>(indices).name;
    if (!name)
        return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    // Indices are 16 bits wide and the offset counts bytes: starting at index 6 means byte 12, and
    // 2 triangles take 6 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(numTriangles * 3), GL_UNSIGNED_SHORT,
                   asOffset(firstIndex * sizeof(GLushort)));
}

void GlContext::finish() {
    glFinish();
}

void GlContext::copyBackBuffer(bool onePixel) const {
    const int width = onePixel ? 1 : _width;
    const int height = onePixel ? 1 : _height;
    // Binds the source alone; the copy goes to whichever framebuffer the caller has bound for
    // drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _backBuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlContext::readBackBuffer() const {
    Bitmap bottomUp(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _backBuffer);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels().data());

    Bitmap picture(_width, _height);
    for (int y = 0; y < _height; ++y) {
        // GL hands over the bottom row first: of 4 rows, row 0 of the picture comes from row 3 of
        // what was read.
        std::ranges::transform(bottomUp.pixels().subspan((_height - 1 - y) * _width, _width),
                               picture.pixels().subspan(y * _width).begin(), [](std::uint32_t abgr) {
                                   // Red arrives in the lowest byte and must swap with blue:
                                   // 0x00332211 becomes 0xFF112233. The alpha read is dropped for
                                   // a whole one.
                                   return 0xFF000000 | (abgr & 0xFF) << 16 | (abgr & 0xFF00) | (abgr >> 16 & 0xFF);
                               });
    }
    return picture;
}

} // namespace zanderly::platform
