# The program's compiled-in resources, written as a .qrc at configure time:
# the menu and tab icons from the Adwaita icon theme by the table icons.tsv,
# the DejaVu fonts under ":/fonts/" (every face the program draws with, the
# oblique ones included, so that no italic is left to the machine), the
# window icons drawn for the program under the branding root
# ":/halvorne_quillon", and the profile of the product this build is made
# for. The theme's and the fonts' files are referred to where Debian installs
# them (adwaita-icon-theme, fonts-dejavu-core, fonts-dejavu-extra), never
# copied into the tree; LICENSE names their terms.
set(QUILLON_ICON_THEME_DIR /usr/share/icons/Adwaita CACHE PATH "The Adwaita icon theme folder")
set(QUILLON_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "The folder of the DejaVu fonts")

function(quillon_app_resources target)
  set(here ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  set(entries "")
  file(STRINGS ${here}/icons.tsv rows REGEX "^[^#]")
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 0 alias)
    list(GET fields 1 themeFile)
    set(file ${QUILLON_ICON_THEME_DIR}/${themeFile})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The icon ${alias} needs ${file} of the Adwaita icon theme (package adwaita-icon-theme).")
    endif()
    string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf
               DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf DejaVuSansMono-Oblique.ttf DejaVuSansMono-BoldOblique.ttf)
    set(file ${QUILLON_FONT_DIR}/${font})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The font ${file} is missing (packages fonts-dejavu-core and fonts-dejavu-extra).")
    endif()
    string(APPEND entries "    <file alias=\"fonts/${font}\">${file}</file>\n")
  endforeach()
  string(APPEND entries "    <file alias=\"profiles/quillon.ini\">${here}/profiles/quillon.ini</file>\n")
  set(branding "")
  foreach(size 16x16 32x32 256x256)
    string(APPEND branding
      "    <file alias=\"application_icons/quillonplus-${size}.png\">${here}/branding/quillonplus-${size}.png</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/quillonresources.qrc)
  file(WRITE ${qrc}.new
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
    "<qresource prefix=\"/\">\n${entries}</qresource>\n"
    "<qresource prefix=\"/halvorne_quillon\">\n${branding}</qresource>\n"
    "</RCC>\n")
  # Rewritten only on change, so that a configure does not rebuild the resources.
  configure_file(${qrc}.new ${qrc} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${here}/icons.tsv)
  target_sources(${target} PRIVATE ${qrc})
endfunction()

# The help pages as the binary resource file help.rcc beside the program,
# which start-up registers.
function(quillon_help_resource target)
  set(qrc ${CMAKE_CURRENT_SOURCE_DIR}/help/help.qrc)
  file(GLOB pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html)
  set(rcc ${CMAKE_CURRENT_BINARY_DIR}/help.rcc)
  add_custom_command(OUTPUT ${rcc}
    COMMAND Qt5::rcc --binary ${qrc} -o ${rcc}
    DEPENDS ${qrc} ${pages}
    COMMENT "Writing the help pages into help.rcc"
    VERBATIM)
  add_custom_target(${target}_help DEPENDS ${rcc})
  add_dependencies(${target} ${target}_help)
endfunction()
