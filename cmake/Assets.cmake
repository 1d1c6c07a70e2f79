# The asset set: every picture and sound the game reads, drawn by assetgen.

# The files assetgen writes, relative to the folder it is given.
function(kelvaro_asset_files out_var)
  set(files Bmp/arrow.bmp Bmp/arrow1.bmp)
  foreach(i RANGE 1 6)
    list(APPEND files Bmp/Bk${i}.bmp)
  endforeach()
  foreach(i RANGE 1 6)
    list(APPEND files Bmp/Board${i}.bmp)
  endforeach()
  foreach(set B U R G)
    foreach(n RANGE 0 14)
      list(APPEND files Bmp/${set}${n}.bmp)
    endforeach()
  endforeach()
  list(APPEND files Bmp/Select.bmp)
  foreach(i RANGE 1 3)
    list(APPEND files Bmp/Dlg${i}.bmp Bmp/diff${i}.bmp)
  endforeach()
  list(APPEND files Bmp/TABT.bmp Bmp/TABTSel.bmp)
  foreach(set B U R G)
    list(APPEND files Bmp/You${set}1.bmp Bmp/You${set}2.bmp Bmp/Turn${set}1.bmp Bmp/Turn${set}2.bmp)
  endforeach()
  list(APPEND files Bmp/LastFrom.bmp Bmp/LastTo.bmp Bmp/TABTOff.bmp)
  foreach(background RANGE 1 6)
    list(APPEND files Bmp/Hover${background}.bmp)
    foreach(button RANGE 1 6)
      list(APPEND files Bmp/Press${background}${button}.bmp)
    endforeach()
  endforeach()
  list(APPEND files snd/Btn.WAV snd/Turn.WAV snd/Move.WAV snd/No.WAV)
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# Runs assetgen at build time so that bin/Bmp and bin/snd stand next to the
# game, and again whenever assetgen changes; installs them with the game.
function(kelvaro_generate_assets)
  set(asset_dir ${CMAKE_BINARY_DIR}/bin)
  kelvaro_asset_files(files)
  list(TRANSFORM files PREPEND ${asset_dir}/ OUTPUT_VARIABLE outputs)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND assetgen ${asset_dir}
    DEPENDS assetgen
    COMMENT "Drawing the pictures and synthesizing the sounds"
    VERBATIM)
  add_custom_target(kelvaro_assets ALL DEPENDS ${outputs})
  install(DIRECTORY ${asset_dir}/Bmp ${asset_dir}/snd DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvaro)
endfunction()

# The icons: KelvaroIcon.h (64 x 64 RGBA) for the program's window, reached
# by linking kelvaro_icon, and the desktop's icon at every usual size in
# generated/hicolor, installed into the icon theme of the same name.
function(kelvaro_generate_icon)
  set(icon_dir ${CMAKE_BINARY_DIR}/generated)
  set(header ${icon_dir}/KelvaroIcon.h)
  set(theme ${icon_dir}/hicolor)
  # The sizes of kIconThemeSizes in tools/assetgen/Icon.h.
  set(pngs)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND pngs ${theme}/${size}x${size}/apps/kelvaro.png)
  endforeach()
  add_custom_command(
    OUTPUT ${header} ${pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND assetgen --icon-header ${header} --icon-theme ${theme}
    DEPENDS assetgen
    COMMENT "Drawing the window and desktop icons"
    VERBATIM)
  add_custom_target(kelvaro_icon_files ALL DEPENDS ${header} ${pngs})
  add_library(kelvaro_icon INTERFACE)
  target_include_directories(kelvaro_icon INTERFACE ${icon_dir})
  add_dependencies(kelvaro_icon kelvaro_icon_files)
  install(DIRECTORY ${theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endfunction()
