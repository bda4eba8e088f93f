# The phone's binding of the native bridge to the Java plug-in classes (JNI),
# in JniNativeClass.cpp. Off by default: it builds only with an Android
# toolchain, whose sysroot provides jni.h. Include this file from the
# top-level CMakeLists.txt after the catmerge_services target is defined.
option(CATMERGE_ANDROID_PLUGIN "Bind the native bridge to the Android plug-in through JNI" OFF)
if(CATMERGE_ANDROID_PLUGIN)
  if(NOT ANDROID)
    message(FATAL_ERROR "CATMERGE_ANDROID_PLUGIN needs an Android toolchain (ANDROID is not set)")
  endif()
  # The source is part of the services layer's glob; this definition turns its body on.
  target_compile_definitions(catmerge_services PRIVATE CATMERGE_ANDROID_PLUGIN=1)
endif()
