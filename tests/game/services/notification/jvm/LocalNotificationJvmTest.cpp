// The notification bridge against a real Java VM: the game's LocalNotification calls the host class
// org.ostrevan.game.AppActivity (compiled from the Java source beside this file) through JNI.
#include "engine/base/JavaVmHost.h"
#include "engine/base/JniBridge.h"
#include "engine/base/Log.h"
#include "game/services/notification/LocalNotification.h"

#include <gtest/gtest.h>
#include <jni.h>
#include <memory>
#include <string>

// Under the sanitizers: the JVM catches SIGSEGV on purpose (null checks, safepoints), and what it
// allocates it keeps for the life of the process, as it cannot be started twice.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

namespace {

JavaVM* javaVm = nullptr;
JNIEnv* javaEnv = nullptr;

// One VM for the whole process: JNI allows no second one after the first has gone.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = "-Djava.class.path=" OSTREVAN_JAVA_CLASSES;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-XX:-UsePerfData"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&javaVm, &env, &args), JNI_OK) << "the Java VM did not start";
        javaEnv = static_cast<JNIEnv*>(env);
    }
    void TearDown() override {
        if (javaVm) {
            javaVm->DestroyJavaVM();
        }
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// Calls a static method of the host class that takes nothing and answers a String (or nothing).
std::u16string callHost(const char* method, const char* signature = "()Ljava/lang/String;") {
    jclass host = javaEnv->FindClass(LocalNotification::hostClass);
    EXPECT_NE(host, nullptr);
    jmethodID id = javaEnv->GetStaticMethodID(host, method, signature);
    EXPECT_NE(id, nullptr);
    std::u16string text;
    if (signature[2] == 'V') {
        javaEnv->CallStaticVoidMethod(host, id);
    } else if (auto result = static_cast<jstring>(javaEnv->CallStaticObjectMethod(host, id))) {
        // The JVM's own UTF-16, read without any conversion of ours.
        const jchar* chars = javaEnv->GetStringChars(result, nullptr);
        text.assign(reinterpret_cast<const char16_t*>(chars), javaEnv->GetStringLength(result));
        javaEnv->ReleaseStringChars(result, chars);
        javaEnv->DeleteLocalRef(result);
    }
    javaEnv->DeleteLocalRef(host);
    return text;
}

class LocalNotificationJvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(javaVm, nullptr);
        engine::JniBridge::shared().attachHost(host);
        callHost("reset", "()V");
    }
    void TearDown() override { engine::JniBridge::shared().attachHost(nullptr); }

    std::shared_ptr<engine::JavaVmHost> host = std::make_shared<engine::JavaVmHost>(*javaVm);
};

} // namespace

TEST_F(LocalNotificationJvmTest, SchedulesReplacesAndCancelsThroughTheJavaHost) {
    LocalNotification::show("first", 100, 1);
    LocalNotification::show("Энергия восстановлена!", 2105, 1);
    LocalNotification::show("other", 50, 2);
    EXPECT_EQ(callHost("pendingNotifications"), u"1 2105 Энергия восстановлена!\n2 50 other\n");

    LocalNotification::cancel(1);
    LocalNotification::cancel(1);
    LocalNotification::cancel(7);
    EXPECT_EQ(callHost("pendingNotifications"), u"2 50 other\n");
    EXPECT_EQ(callHost("calls"), u"show 1\nshow 1\nshow 2\ncancel 1\ncancel 1\ncancel 7");
}

TEST_F(LocalNotificationJvmTest, TextsReachJavaUnchanged) {
    struct Case {
        std::string sent;
        std::u16string seen;
    } cases[] = {
        {"Энергия восстановлена! Заходи играть.", u"Энергия восстановлена! Заходи играть."},
        {"⚡ 8/8 🔋", u"⚡ 8/8 🔋"}, // past U+FFFF: a surrogate pair in Java
        {"", u""},
        {"tab\tand \"quotes\"", u"tab\tand \"quotes\""},
        // Malformed UTF-8 arrives as replacement characters, and the byte after a cut one survives.
        {"ok\xC3(", u"ok\uFFFD("},
        {"\xED\xA0\x80!", u"\uFFFD!"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},
        {"end\xF0\x9F", u"end\uFFFD"},
    };
    for (const Case& c : cases) {
        LocalNotification::show(c.sent, 5, 1);
        EXPECT_EQ(callHost("pendingNotifications"), u"1 5 " + c.seen + u"\n") << c.sent;
    }
}

TEST_F(LocalNotificationJvmTest, AHostWithoutTheMethodsOrOneThatThrowsLeavesTheGameRunning) {
    engine::JniBridge& bridge = engine::JniBridge::shared();
    const char* show = "showLocalNotification";
    EXPECT_FALSE(
        bridge.getStaticMethodInfo("org/ostrevan/game/NoSuchActivity", show, "(Ljava/lang/String;II)V"));
    EXPECT_FALSE(bridge.getStaticMethodInfo("java/lang/Object", show, "(Ljava/lang/String;II)V"));
    EXPECT_FALSE(bridge.getStaticMethodInfo(LocalNotification::hostClass, show, "(Ljava/lang/String;I)V"));
    EXPECT_FALSE(javaEnv->ExceptionCheck());

    // A host method that throws: the JDK's own loadLibrary of a library that does not exist.
    std::string logged;
    auto previous = engine::Log::setSink([&](engine::LogLevel, const std::string& m) { logged += m; });
    const auto load = bridge.getStaticMethodInfo("java/lang/System", "loadLibrary", "(Ljava/lang/String;)V");
    ASSERT_TRUE(load);
    EXPECT_FALSE(bridge.callStaticVoidMethod(*load, {std::string("ostrevan-no-such-library")}));
    engine::Log::setSink(previous);
    EXPECT_FALSE(javaEnv->ExceptionCheck());
    EXPECT_NE(logged.find("loadLibrary"), std::string::npos);

    LocalNotification::show("still here", 10, 1);
    EXPECT_EQ(callHost("pendingNotifications"), u"1 10 still here\n");
}
