# Start-up and idle cost of the station against a minimal Qt Quick window, run by hand under
# xvfb-run. bench_startup plays the station itself (the program's own run, with a hook that
# watches the window) and serves the emulated unit; bench_startup_minimal is the reference.
add_library(velda_startupprobe STATIC startupprobe.cpp startupprobe.h)
target_include_directories(velda_startupprobe PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(velda_startupprobe PUBLIC Qt5::Quick)

add_executable(bench_startup_minimal startup_minimal.cpp)
target_link_libraries(bench_startup_minimal PRIVATE velda_startupprobe)

add_executable(bench_startup startup.cpp)
target_link_libraries(bench_startup PRIVATE velda_startupprobe velda_qml velda_app velda_emulator)
target_include_directories(bench_startup PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(bench_startup PRIVATE
    VELDA_MINIMAL_WINDOW="$<TARGET_FILE:bench_startup_minimal>"
    VELDA_TEMPLATE="${PROJECT_SOURCE_DIR}/resources/velda.conf")
add_dependencies(bench_startup bench_startup_minimal)
velda_copy_translations(bench_startup)
