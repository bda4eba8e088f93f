# The binding of the native bridge to the Java plug-in classes (JNI), in
# JniBinding.cpp, for two hosts:
# - the phone (CATMERGE_ANDROID_PLUGIN, off by default: it builds only with an
#   Android toolchain, whose sysroot provides jni.h; JniOnLoad.cpp is its entry);
# - the desktop's Java VM (CATMERGE_JVM_PLUGIN, on when a JDK is found): the
#   same binding runs against Java stand-ins of the plug-in (tests/jvm,
#   `--plugin jvm:CLASSPATH`); DesktopJavaVM.cpp loads libjvm at run time.
# Include this file from the top-level CMakeLists.txt after the
# catmerge_services target is defined.
option(CATMERGE_ANDROID_PLUGIN "Bind the native bridge to the Android plug-in through JNI" OFF)
if(CATMERGE_ANDROID_PLUGIN)
  if(NOT ANDROID)
    message(FATAL_ERROR "CATMERGE_ANDROID_PLUGIN needs an Android toolchain (ANDROID is not set)")
  endif()
  # The sources are part of the services layer's glob; these definitions turn their bodies on.
  target_compile_definitions(catmerge_services PRIVATE CATMERGE_ANDROID_PLUGIN=1 CATMERGE_JNI_BINDING=1)
endif()

if(NOT ANDROID)
  # javac and libjvm must come from one JDK: JNI is looked for beside the javac found.
  find_package(Java 17 QUIET COMPONENTS Development)
  if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME)
    get_filename_component(_catmerge_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
    get_filename_component(JAVA_HOME "${_catmerge_javac}" DIRECTORY)
    get_filename_component(JAVA_HOME "${JAVA_HOME}" DIRECTORY)
  endif()
  if(Java_FOUND)
    find_package(JNI QUIET COMPONENTS JVM)
  endif()
  set(_catmerge_jvm_default OFF)
  if(Java_FOUND AND JNI_FOUND)
    set(_catmerge_jvm_default ON)
  endif()
  option(CATMERGE_JVM_PLUGIN "Run the JNI binding against the desktop's Java VM (tests, --plugin jvm:)"
         ${_catmerge_jvm_default})
  if(CATMERGE_JVM_PLUGIN)
    if(NOT (Java_FOUND AND JNI_FOUND))
      message(FATAL_ERROR "CATMERGE_JVM_PLUGIN needs a JDK (javac, jni.h, libjvm): scripts/install-deps")
    endif()
    set(CATMERGE_JNI_INCLUDE_DIRS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
    set(CATMERGE_JNI_DEFINITIONS CATMERGE_JNI_BINDING=1 CATMERGE_JVM_PLUGIN=1
        CATMERGE_LIBJVM_PATH="${JAVA_JVM_LIBRARY}")
    target_compile_definitions(catmerge_services PRIVATE ${CATMERGE_JNI_DEFINITIONS})
    target_include_directories(catmerge_services SYSTEM PRIVATE ${CATMERGE_JNI_INCLUDE_DIRS})
    target_link_libraries(catmerge_services PRIVATE ${CMAKE_DL_LIBS})
    message(STATUS "JNI binding on the desktop's Java VM: ${JAVA_JVM_LIBRARY}")
  endif()
endif()
