# ZUKI_FONT_FILES lists the fonts and their licences as the cook takes them: "name in the resources=file".
function(zuki_font package folder licence)
  foreach(font ${ARGN})
    find_file(FONT_${font} ${font} PATH_SUFFIXES share/fonts/truetype/${folder} REQUIRED)
    list(APPEND ZUKI_FONT_FILES fonts/${font}=${FONT_${font}})
  endforeach()
  find_file(LICENCE_${package} copyright PATH_SUFFIXES share/doc/${package} REQUIRED)
  set(ZUKI_FONT_FILES ${ZUKI_FONT_FILES} fonts/${licence}=${LICENCE_${package}} PARENT_SCOPE)
endfunction()

zuki_font(fonts-quicksand quicksand Quicksand-Licence.txt Quicksand-Bold.ttf Quicksand-Medium.ttf)
zuki_font(fonts-dejavu-core dejavu DejaVu-Licence.txt DejaVuSans.ttf DejaVuSans-Bold.ttf)
