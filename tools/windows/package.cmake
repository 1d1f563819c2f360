# The Windows package: one folder with the program and everything it loads, runnable wherever it is unzipped.
# `cmake --install` puts it together; the build folder itself is made runnable the same way for the tests.

set(ZEMRA_WINDOWS_PREFIX "" CACHE PATH "Where the Windows libraries were installed")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll OUTPUT_VARIABLE libstdcxx
    OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll OUTPUT_VARIABLE libgcc
    OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(libwinpthread libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib REQUIRED NO_CMAKE_FIND_ROOT_PATH)

file(GLOB qt_libraries ${ZEMRA_WINDOWS_PREFIX}/bin/Qt6Core.dll ${ZEMRA_WINDOWS_PREFIX}/bin/Qt6Gui.dll
    ${ZEMRA_WINDOWS_PREFIX}/bin/Qt6Widgets.dll ${ZEMRA_WINDOWS_PREFIX}/bin/Qt6PrintSupport.dll)
file(GLOB icu_libraries ${ZEMRA_WINDOWS_PREFIX}/lib/icuuc*.dll ${ZEMRA_WINDOWS_PREFIX}/lib/icudt*.dll
    ${ZEMRA_WINDOWS_PREFIX}/bin/icuuc*.dll ${ZEMRA_WINDOWS_PREFIX}/bin/icudt*.dll)
set(zemra_runtime ${qt_libraries} ${icu_libraries} ${libstdcxx} ${libgcc} ${libwinpthread})
set(zemra_plugins platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll imageformats/qgif.dll imageformats/qico.dll)

# The faces the program draws with, Latin and Indian, from Debian's Noto fonts (which have no serif Oriya).
set(zemra_fonts)
foreach(face Sans Serif)
    foreach(script "" Devanagari Gujarati Gurmukhi Bengali Oriya Tamil Telugu Kannada Malayalam)
        file(GLOB faces /usr/share/fonts/truetype/noto/Noto${face}${script}-Regular.ttf
            /usr/share/fonts/truetype/noto/Noto${face}${script}-Bold.ttf)
        list(APPEND zemra_fonts ${faces})
    endforeach()
    list(APPEND zemra_fonts /usr/share/fonts/truetype/noto/Noto${face}-Italic.ttf
        /usr/share/fonts/truetype/noto/Noto${face}-BoldItalic.ttf)
endforeach()

install(TARGETS zemra DESTINATION .)
install(FILES ${zemra_runtime} DESTINATION .)
foreach(plugin ${zemra_plugins})
    get_filename_component(kind ${plugin} DIRECTORY)
    install(FILES ${ZEMRA_WINDOWS_PREFIX}/plugins/${plugin} DESTINATION ${kind})
endforeach()
install(FILES ${zemra_fonts} DESTINATION fonts)

# The build folder runs like the package: its programs find the same libraries, plugins and fonts beside them, and
# the tests find Qt's test library.
file(COPY ${zemra_runtime} ${ZEMRA_WINDOWS_PREFIX}/bin/Qt6Test.dll DESTINATION ${CMAKE_BINARY_DIR})
foreach(plugin ${zemra_plugins})
    get_filename_component(kind ${plugin} DIRECTORY)
    file(COPY ${ZEMRA_WINDOWS_PREFIX}/plugins/${plugin} DESTINATION ${CMAKE_BINARY_DIR}/${kind})
endforeach()
file(COPY ${zemra_fonts} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
