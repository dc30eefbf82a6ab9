// The X server's OpenGL set-up asked for on a thread of its own: on X11 it runs, and a window that
// makes its context current and draws while it runs (or right after it ended) draws what it should;
// the object waits for its thread when it goes, however early. The set-up reads from its context
// whether the driver lets windows render on a thread of their own, by Qt's rules, after running on
// its thread what the caller hands it to run first.

#include "platform/GraphicsWarmUp.h"

#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>
#include <QWindow>

#include <array>
#include <cstring>
#include <elf.h>
#include <string>
#include <vector>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A small 64-bit ELF shared object: one loadable segment holding a dynamic section that names
// the libraries given (and a string table), at a virtual address other than its file offset.
static QByteArray elfNaming(const std::vector<std::string>& needed, bool bigEndian = false)
{
    std::string strings(1, '\0');
    std::vector<Elf64_Xword> offsets;
    for (const std::string& name : needed) {
        offsets.push_back(strings.size());
        strings += name;
        strings += '\0';
    }
    const Elf64_Addr base = 0x400000;
    const size_t phoff = sizeof(Elf64_Ehdr);
    const size_t dynoff = phoff + 2 * sizeof(Elf64_Phdr);
    std::vector<Elf64_Dyn> dynamic;
    for (Elf64_Xword offset : offsets)
        dynamic.push_back({ DT_NEEDED, { offset } });
    const size_t stroff = dynoff + (needed.size() + 3) * sizeof(Elf64_Dyn);
    dynamic.push_back({ DT_STRTAB, { base + stroff } });
    dynamic.push_back({ DT_STRSZ, { strings.size() } });
    dynamic.push_back({ DT_NULL, { 0 } });
    const size_t total = stroff + strings.size();

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = bigEndian ? ELFDATA2MSB : ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_phoff = phoff;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_phentsize = sizeof(Elf64_Phdr);
    header.e_phnum = 2;
    Elf64_Phdr load{};
    load.p_type = PT_LOAD;
    load.p_vaddr = base;
    load.p_filesz = load.p_memsz = total;
    Elf64_Phdr dyn{};
    dyn.p_type = PT_DYNAMIC;
    dyn.p_offset = dynoff;
    dyn.p_vaddr = base + dynoff;
    dyn.p_filesz = dyn.p_memsz = dynamic.size() * sizeof(Elf64_Dyn);

    QByteArray image;
    image.append(reinterpret_cast<const char*>(&header), sizeof header);
    image.append(reinterpret_cast<const char*>(&load), sizeof load);
    image.append(reinterpret_cast<const char*>(&dyn), sizeof dyn);
    image.append(reinterpret_cast<const char*>(dynamic.data()), qsizetype(dynamic.size() * sizeof(Elf64_Dyn)));
    image.append(strings.data(), qsizetype(strings.size()));
    return image;
}

class GraphicsWarmUpTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir files_;

    std::string fileWith(const QString& name, const QByteArray& bytes)
    {
        QFile file(files_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName().toStdString();
    }

    // A small OpenGL window filled with one colour; the colour read back from its buffer.
    static QColor drawnColour(const QColor& colour)
    {
        QWindow window;
        window.setSurfaceType(QSurface::OpenGLSurface);
        window.resize(64, 48);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QColor();
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(&window))
            return QColor();
        QOpenGLFunctions* gl = context.functions();
        gl->glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        std::array<unsigned char, 4> pixel{};
        gl->glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        context.swapBuffers(&window);
        context.doneCurrent();
        return QColor(pixel[0], pixel[1], pixel[2]);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(files_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the set-up is the X server's: this test runs on X11 (xvfb-launch)");
    }

    void windowDrawsWhileTheSetUpRuns_data()
    {
        QTest::addColumn<bool>("waitFirst");
        QTest::newRow("drawn at once") << false;
        QTest::newRow("drawn after the set-up") << true;
    }

    void windowDrawsWhileTheSetUpRuns()
    {
        QFETCH(bool, waitFirst);
        const std::array<QColor, 3> colours{ QColor(200, 40, 10), QColor(10, 180, 60), QColor(30, 60, 220) };
        for (const QColor& colour : colours) {
            std::jthread warmUp = graphics::warmUpGlxInBackground();
            QVERIFY(warmUp.joinable());
            if (waitFirst)
                warmUp.join();
            const QColor drawn = drawnColour(colour);
            QVERIFY2(drawn.isValid(), "the window's context could not be made current");
            QCOMPARE(drawn, colour);
        }
    }

    void threadedRenderingFollowsQtsRules_data()
    {
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("allowed");
        const QByteArray mesa = "Mesa Project and SGI";
        QTest::newRow("software Mesa 22") << mesa << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)")
                                          << QByteArray("4.5 (Compatibility Profile) Mesa 22.3.6") << true;
        QTest::newRow("Mesa 10") << mesa << QByteArray("Mesa DRI Intel(R) Haswell") << QByteArray("3.0 Mesa 10.1.3") << true;
        QTest::newRow("Mesa 9") << mesa << QByteArray("Mesa DRI Intel(R) Ivybridge") << QByteArray("3.0 Mesa 9.2.1") << false;
        QTest::newRow("Mesa without a version") << mesa << QByteArray("llvmpipe") << QByteArray("4.5 (Core Profile)") << false;
        QTest::newRow("Mesa's name twice, the number after the second")
            << mesa << QByteArray("llvmpipe") << QByteArray("4.5 Mesa build, Mesa 21.0") << true;
        QTest::newRow("no version string") << mesa << QByteArray("llvmpipe") << QByteArray() << false;
        QTest::newRow("nouveau") << QByteArray("nouveau") << QByteArray("NVE7") << QByteArray("4.3 (Core Profile) Mesa 22.3.6") << false;
        QTest::newRow("Chromium renderer") << QByteArray("NVIDIA Corporation") << QByteArray("Chromium") << QByteArray("2.1") << false;
        QTest::newRow("another vendor") << QByteArray("NVIDIA Corporation") << QByteArray("NVIDIA GeForce GTX 1060/PCIe/SSE2")
                                        << QByteArray("4.6.0 NVIDIA 535.113.01") << true;
        QTest::newRow("no vendor string") << QByteArray() << QByteArray("llvmpipe") << QByteArray("4.5 Mesa 9.0") << true;
        QTest::newRow("Chromium without a vendor string") << QByteArray() << QByteArray("Chromium") << QByteArray() << false;
    }

    void threadedRenderingFollowsQtsRules()
    {
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, renderer);
        QFETCH(QByteArray, version);
        QFETCH(bool, allowed);
        const auto text = [](const QByteArray& value) { return value.isNull() ? nullptr : value.constData(); };
        QCOMPARE(graphics::threadedRenderingAllowed(text(vendor), text(renderer), text(version)), allowed);
    }

    void theSetUpReportsItsDriversVerdict()
    {
        // Xvfb's driver is Mesa's software rasterizer of a recent version: rendering on a thread of
        // its own is allowed, as Qt's own check finds.
        bool threaded = false;
        std::jthread warmUp = graphics::warmUpGlxInBackground(&threaded);
        QVERIFY(warmUp.joinable());
        warmUp.join();
        QVERIFY(threaded);
        QVERIFY(QOpenGLContext::supportsThreadedOpenGL());
    }

    void whatComesFirstRunsOnceOnItsThreadWithTheSetUp()
    {
        // What the caller hands it runs on the set-up's thread, once, and the verdict still comes.
        std::thread::id ranOn;
        int runs = 0;
        bool threaded = false;
        std::jthread warmUp = graphics::warmUpGlxInBackground(&threaded, [&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
        QVERIFY(warmUp.joinable());
        warmUp.join();
        QCOMPARE(runs, 1);
        QVERIFY(ranOn != std::thread::id());
        QVERIFY(ranOn != std::this_thread::get_id());
        QVERIFY(threaded);
    }

    void neededLibrariesOfAnElfObject_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("needed");
        const QByteArray two = elfNaming({ "libLLVM-15.so.1", "libc.so.6" });
        QTest::newRow("two") << two << QStringList { "libLLVM-15.so.1", "libc.so.6" };
        QTest::newRow("none") << elfNaming({}) << QStringList();
        QTest::newRow("cut inside its strings") << two.left(two.size() - 4) << QStringList();
        QTest::newRow("cut inside its segments") << two.left(80) << QStringList();
        QTest::newRow("big-endian") << elfNaming({ "libx.so" }, true) << QStringList();
        QTest::newRow("no ELF object") << QByteArray("#!/bin/sh\necho not a library\n") << QStringList();
        QTest::newRow("empty") << QByteArray() << QStringList();
    }

    void neededLibrariesOfAnElfObject()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, needed);
        const std::string path = fileWith(QStringLiteral("object.so"), bytes);
        QVERIFY(!path.empty());
        QStringList found;
        for (const std::string& name : graphics::neededLibraries(path))
            found << QString::fromStdString(name);
        QCOMPARE(found, needed);
        QVERIFY(graphics::neededLibraries(files_.filePath(QStringLiteral("missing.so")).toStdString()).empty());
    }

    void theDriversLlvmIsTheOneItNames()
    {
        QVERIFY(!fileWith(QStringLiteral("swrast_dri.so"), elfNaming({ "libglapi.so.0", "libLLVM-99.so.1", "libc.so.6" })).empty());
        QCOMPARE(graphics::mesaDriverLlvm(files_.path().toStdString()), std::string("libLLVM-99.so.1"));
        QVERIFY(graphics::mesaDriverLlvm(files_.filePath(QStringLiteral("nowhere")).toStdString()).empty());
        // The installed driver, which the tests draw with, names the LLVM it links.
        const std::string installed = graphics::mesaDriverLlvm(
            QLibraryInfo::path(QLibraryInfo::LibrariesPath).toStdString() + "/dri");
        QVERIFY2(installed.rfind("libLLVM", 0) == 0, installed.c_str());
    }

    void theDriverFolderIsMesasOwnOrTheOneNamed()
    {
        // Once the set-up has run, Mesa's GLX library is loaded and its driver folder beside it.
        std::jthread warmUp = graphics::warmUpGlxInBackground();
        QVERIFY(warmUp.joinable());
        warmUp.join();
        const QByteArray named = qgetenv("LIBGL_DRIVERS_PATH");
        qunsetenv("LIBGL_DRIVERS_PATH");
        const std::string beside = graphics::mesaDriverFolder();
        QVERIFY2(QFile::exists(QString::fromStdString(beside + "/swrast_dri.so")), beside.c_str());
        qputenv("LIBGL_DRIVERS_PATH", "/opt/first/dri:/opt/second/dri");
        const std::string first = graphics::mesaDriverFolder();
        if (named.isNull())
            qunsetenv("LIBGL_DRIVERS_PATH");
        else
            qputenv("LIBGL_DRIVERS_PATH", named);
        QCOMPARE(first, std::string("/opt/first/dri"));
        QVERIFY(graphics::mesaDriverLlvm(std::string()).empty());
    }

    void mallocIsTheCLibrarysUnlessReplaced()
    {
        // The tests run with the address sanitizer's allocator, which the Release program has not.
        QCOMPARE(graphics::mallocIsTheCLibrarys(), !kAddressSanitizer);
    }

    void goneAtOnceWaitsForItsThread()
    {
        // Made and dropped at once, again and again: each waits for its thread, none crashes.
        for (int i = 0; i < 5; ++i) {
            std::jthread warmUp = graphics::warmUpGlxInBackground();
            QVERIFY(warmUp.joinable());
        }
        QCOMPARE(drawnColour(QColor(90, 90, 90)), QColor(90, 90, 90));
    }
};

QTEST_MAIN(GraphicsWarmUpTest)
#include "GraphicsWarmUp_test.moc"
